#pragma once

#include "core/containers/HeapNonSequenceSet.h"
#include "world/streaming/IWorldAssetMapObject.h"
#include "world/streaming/WorldAssetObjectInstance.h"

namespace orrin {

struct MapAssetData;
class WorldAssetManager;
class WorldAssetObjLoader;

/// One asset of a scene, and the map objects that show it. Terrain is loaded from the start; anything else from its
/// first map object until its turn in the manager's unload queue. One of a type without a loader does nothing.
class WorldAsset : NonCopyable, public std::enable_shared_from_this<WorldAsset> {
public:
    static std::shared_ptr<WorldAsset> Create(WorldAssetManager& assetManager, int32_t index,
                                              std::shared_ptr<MapAssetData> assetData);
    void Release();

    void LoadAsset();
    void UnloadAsset();
    /// For the loader.
    void AssetLoadDone();

    /// The object gets its instance now, or when the asset has loaded.
    NonSequenceSetId AddMapObject(std::shared_ptr<IWorldAssetMapObject> obj);
    void RemoveMapObject(NonSequenceSetId id);

    /// How many map objects it has.
    int32_t LoadCount() const { return m_CacheArray.Count(); }
    const MapAssetData& AssetData() const { return Deref(m_AssetData); }
    /// Whether the layer waits for it.
    bool IsLoadedAsTerrain() const;

private:
    static constexpr int32_t k_InitialCapacity = 32;

    struct ObjectInstanceCacheInfo {
        std::shared_ptr<IWorldAssetMapObject> m_OwnerObject;
        /// Null until the asset has loaded, and when it has no such mesh.
        WorldInstancePtr m_ObjectInstance;
    };

    WorldInstancePtr CreateAssetObjectInstance(IWorldAssetMapObject& obj) const;
    void ReleaseAssetObjectInstance(IWorldAssetMapObject& obj, WorldInstancePtr instance) const;

    int32_t m_Index = -1;
    NonSequenceSetId m_CacheId;
    std::shared_ptr<WorldAssetObjLoader> m_ObjectLoader;
    HeapNonSequenceSet<ObjectInstanceCacheInfo> m_CacheArray{k_InitialCapacity};
    std::weak_ptr<WorldAssetManager> m_AssetManager;
    std::shared_ptr<MapAssetData> m_AssetData;
};

} // namespace orrin
