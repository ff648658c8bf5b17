#pragma once

#include <string>
#include <unordered_map>

#include "core/containers/HeapNonSequenceSet.h"
#include "world/streaming/WorldAssetObjectInstance.h"

namespace orrin {

enum class MapAssetType : int32_t;
class WorldAsset;

/// Keeps one asset loaded while a `WorldAsset` is registered, and hands out its instances. Those that come back are
/// parked under an inactive root, in a stack for each mesh. Main thread only.
class WorldAssetObjLoader : NonCopyable, public std::enable_shared_from_this<WorldAssetObjLoader> {
public:
    enum class AssetLoadState : int32_t { None, Loading, LoadDone };

    virtual ~WorldAssetObjLoader() = default;

    /// Prepares the root that instances are parked under.
    static void Create();
    /// Null for a type without a loader. A new one is not shared: every world asset gets its own.
    static std::shared_ptr<WorldAssetObjLoader> GetOrCreateAssetObjtLoader(const std::string& assetKey,
                                                                           MapAssetType type);
    /// Releases the shared loaders.
    static void Clear();

    /// True after a failed load too.
    bool LoadDone() const { return m_LoadState == AssetLoadState::LoadDone; }
    /// Starts the load. `asset.AssetLoadDone` is called when it ends, or at once when it has ended.
    NonSequenceSetId RegistAsset(WorldAsset& asset);
    /// With the last one go the parked instances and the asset.
    void RemoveAsset(NonSequenceSetId id);

    /// An index lasts until `Release`, also across an unload. It is -1 when the asset has no such mesh.
    bool GetMeshCacheIndex(const std::string& meshName, int32_t& cacheIndex);
    /// The instance that was parked last, or a new one; null after a failed load.
    WorldInstancePtr GetObject(int32_t cacheIndex, Ref<Transform> parent, bool shadowEnable);
    void RecycleObject(WorldInstancePtr obj, int32_t cacheIndex);
    /// Releases the parked instances.
    void ClearCache();
    /// Throws while a world asset is registered.
    void Release();

protected:
    void OnAssetLoadDone();

    std::string m_AssetKey;

private:
    static constexpr int32_t k_InitialCapacity = 32;

    using LoaderMap = std::unordered_map<std::string, std::shared_ptr<WorldAssetObjLoader>>;

    struct CacheInfo {
        int32_t renderIndex = 0;
        std::string meshName;
        std::vector<WorldInstancePtr> cacheStack{};
    };

    /// Calls `OnAssetLoadDone` when the load ends.
    virtual void LoadAsset() = 0;
    virtual void ReleaseAsset() = 0;
    /// By default every name means the whole asset.
    virtual bool GetRenderAssetMeshIndex(const std::string& /*meshName*/, int32_t& renderIndex) const {
        renderIndex = 0;
        return true;
    }
    virtual WorldInstancePtr CreateObject(Ref<Transform> parent, int32_t renderIndex, bool shadowEnable) const = 0;

    /// By `MapAssetType`.
    static std::vector<LoaderMap>& totalAssetCache();
    CacheInfo& CacheAt(int32_t cacheIndex);
    void Unload();

    static inline Ref<Transform> m_CacheRoot;

    AssetLoadState m_LoadState = AssetLoadState::None;
    std::vector<CacheInfo> m_ObjectsCache;
    HeapNonSequenceSet<std::weak_ptr<WorldAsset>> m_TotalAsset{k_InitialCapacity};
};

} // namespace orrin
