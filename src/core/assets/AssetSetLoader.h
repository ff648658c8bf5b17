#pragma once

#include "core/assets/AssetSet.h"
#include "engine/assets/Operation.h"
#include "engine/base/files/ByteStream.h"

namespace orrin {

/// Loads one `AssetSet` and serves its texts by name. With `autoRemove` a text is read once: it leaves the set and its
/// memory is freed. Main thread only.
class AssetSetLoader : NonCopyable {
public:
    ~AssetSetLoader() { Clear(); }

    /// Drops the set it had. `onLoaded` runs once, also after a failure, and inside this call for a set in memory.
    void Init(const std::string& key, std::function<void()> onLoaded);
    /// Lets go of the set, or gives up its load.
    void Clear();

    bool mLoaded() const { return m_AssetSetHandler.isValid() && m_AssetSetHandler.isDone(); }

    /// Throws a `KeyError` when there is no such text.
    Bytes GetTextData(const std::string& name, bool autoRemove = false);
    std::optional<std::string> GetTextString(const std::string& name, bool autoRemove = false);

    bool ContainsAsset(const std::string& name) const { return m_AssetSet && m_AssetSet->ContainsAsset(name); }
    /// Nothing without a set.
    std::optional<std::vector<std::string>> GetNames() const;

    template <class T>
    AssetRef<T> GetAsset(const std::string& name) const {
        return m_AssetSet ? m_AssetSet->GetAsset<T>(name) : nullptr;
    }

private:
    LoadHandle<AssetSet> m_AssetSetHandler;
    AssetRef<AssetSet> m_AssetSet;
};

} // namespace orrin
