#pragma once

#include "core/containers/ObjectPool.h"
#include "engine/assets/Assets.h"

namespace orrin {

/// One direct load, outside the groups and their counts, with every step in the log. Main thread only.
class IAssetLoader : NonCopyable, public std::enable_shared_from_this<IAssetLoader> {
public:
    using Callback = std::function<void(IAssetLoader& loader)>;

    /// True after a failed load too.
    bool IsDone() const { return m_IsDone; }
    const std::string& AssetKey() const { return m_AssetKey; }

    /// Empty while it loads, after a failure, and for an asset of another class.
    template <class U>
    AssetRef<U> GetResult() const {
        return LoggedResult(TypeName<U>()).template As<U>();
    }

    /// The callback runs when the load ends; inside this call when it has.
    void SetComplete(Callback callback);

    /// Lets go of the asset, or gives up its load. The loader goes to the next `Create`, so drop the pointer.
    void Release();

protected:
    ~IAssetLoader() { m_handle.Release(); }

    void Start(const std::string& key, std::string_view typeName, LoadHandle<Asset> handle);

private:
    virtual void Recycle() = 0;

    void LoadCallBack(std::string_view typeName);
    AssetRef<Asset> LoggedResult(std::string_view typeName) const;

    LoadHandle<Asset> m_handle;
    Callback m_LoadCallBack;
    std::string m_AssetKey;
    bool m_IsDone = false;
};

///     m_Loader = AssetLoader<TextAsset>::Create("Config/Units");
///     m_Loader->SetComplete([this](IAssetLoader& loader) { Parse(loader.GetResult<TextAsset>()); });
template <class T>
class AssetLoader final : public IAssetLoader {
public:
    static std::shared_ptr<AssetLoader> Create(const std::string& key) {
        std::shared_ptr<AssetLoader> loader = ObjectPool<AssetLoader>::Get();
        loader->Start(key, TypeName<T>(), Assets::LoadUntyped<T>(key));
        return loader;
    }

private:
    void Recycle() override { ObjectPool<AssetLoader>::Recycle(*this); }
};

} // namespace orrin
