#pragma once

#include <unordered_map>

#include "core/assets/AssetBase.h"

namespace orrin {

class AssetGroup;

/// The cache of one group: an entry for each key, which the group's rule unloads once nothing holds it.
class AssetProvider : NonCopyable {
public:
    using Entries = std::unordered_map<std::string, std::shared_ptr<AssetBase>>;

    explicit AssetProvider(const AssetGroup& group) : m_Group(group) {}

    /// See `AssetManager::LoadAsset`.
    template <class T>
    AssetHandlerPtr<T> LoadAsset(const std::string& key, AssetCallback<T> callback) {
        const std::shared_ptr<AssetOf<T>> asset = GetAsset<T>(key);
        if (!asset) {
            if (callback) {
                callback(nullptr);
            }
            return nullptr;
        }
        AssetHandlerPtr<T> handler = AssetHandler<T>::Create(key, asset, nullptr, std::move(callback));
        asset->Get(handler);
        return handler;
    }

    /// The key's entry, made when there is none. Null when it was made for another class.
    template <class T>
    std::shared_ptr<AssetOf<T>> GetAsset(const std::string& key) {
        const std::shared_ptr<AssetBase> cached = Find(key);
        return std::dynamic_pointer_cast<AssetOf<T>>(cached ? cached : Add(std::make_shared<AssetOf<T>>(key)));
    }

    /// One pass: delivers what has arrived and unloads what the rule says.
    void Update();
    /// Unloads every entry that no handler holds, at once and whatever its state.
    void UnloadUnusedAsset();
    /// Unloads everything; waiting requests get no answer.
    void Release();

    /// The entries that were loading at the last pass, and those made since.
    int32_t loadingCount() const { return m_LoadingCount; }
    const Entries& GetAssetDic() const { return m_assetDic; }

private:
    std::shared_ptr<AssetBase> Find(const std::string& key) const;
    std::shared_ptr<AssetBase> Add(std::shared_ptr<AssetBase> asset);
    void Unload(const std::shared_ptr<AssetBase>& asset);

    const AssetGroup& m_Group;
    /// In creation order. An unloaded entry stays until the end of a pass, so that no callback shifts a walk.
    std::vector<std::shared_ptr<AssetBase>> m_UpdateList;
    Entries m_assetDic;
    int32_t m_LoadingCount = 0;
};

} // namespace orrin
