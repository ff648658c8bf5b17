/*
 * Ties the map objects that show one asset to the loader that keeps it in memory. An object added
 * before the load has ended is stored without an instance, and AssetLoadDone creates the missing
 * ones; after the load, creation is tried at once. Removing an object parks its instance with the
 * loader, and when the last object leaves, the asset goes to the manager's unload queue unless it
 * is terrain. A valid m_CacheId means that the asset is registered with its loader.
 */
#include "world/streaming/WorldAsset.h"

#include "core/containers/ObjectPool.h"
#include "world/Teardown.h"
#include "world/scenes/GameScene.h"
#include "world/streaming/WorldAssetManager.h"
#include "world/streaming/WorldAssetObjLoader.h"

namespace orrin {

std::shared_ptr<WorldAsset> WorldAsset::Create(WorldAssetManager& assetManager, int32_t index,
                                               std::shared_ptr<MapAssetData> assetData) {
    std::shared_ptr<WorldAsset> asset = ObjectPool<WorldAsset>::Get();
    asset->m_Index = index;
    asset->m_AssetManager = assetManager.weak_from_this();
    asset->m_ObjectLoader = WorldAssetObjLoader::GetOrCreateAssetObjtLoader(assetData->assetKey, assetData->type);
    asset->m_AssetData = std::move(assetData);
    if (asset->IsLoadedAsTerrain()) {
        asset->LoadAsset();
    }
    return asset;
}

void WorldAsset::Release() {
    for (const auto& [id, entry] : m_CacheArray) {
        // Instances go back while the loader and the mesh records are still set, since recycling
        // needs both. UnloadAsset has to follow, because the loader releases what is parked when
        // its last registration goes.
        ReleaseAssetObjectInstance(*entry.m_OwnerObject, entry.m_ObjectInstance);
    }
    m_CacheArray.Clear();
    UnloadAsset();
    m_Index = -1;
    m_ObjectLoader = nullptr;
    m_AssetData = nullptr;
    ObjectPool<WorldAsset>::Recycle(*this);
}

bool WorldAsset::IsLoadedAsTerrain() const {
    return m_ObjectLoader && AssetData().loadType == MapAssetLoadType::Terrain;
}

void WorldAsset::LoadAsset() {
    if (m_ObjectLoader && !m_CacheId.IsVaild()) {
        m_CacheId = m_ObjectLoader->RegistAsset(*this);
    }
}

void WorldAsset::UnloadAsset() {
    if (m_CacheId.IsVaild()) {
        // Clearing the id makes a second call do nothing, which matters because an asset can stand
        // in the unload queue twice.
        m_ObjectLoader->RemoveAsset(std::exchange(m_CacheId, {}));
    }
}

void WorldAsset::AssetLoadDone() {
    for (MapAssetMeshInfo& mesh : m_AssetData->totalMeshInfos) {
        mesh.loadSuccess = m_ObjectLoader->GetMeshCacheIndex(mesh.meshName, mesh.cacheIndex);
    }
    // The manager is told before any instance is created, so the terrain count drops even when a
    // creation throws.
    Deref(m_AssetManager.lock()).OnAssetLoadDone(m_Index);
    // One object with a bad index must not cost the others their instances.
    Teardown delivery;
    for (const auto& waiting : m_CacheArray) {
        delivery.Try([&] {
            WorldInstancePtr instance = CreateAssetObjectInstance(*waiting.Value.m_OwnerObject);
            m_CacheArray[waiting.Key].m_ObjectInstance = std::move(instance);
        });
    }
    delivery.Finish();
}

NonSequenceSetId WorldAsset::AddMapObject(std::shared_ptr<IWorldAssetMapObject> obj) {
    WorldInstancePtr instance;
    if (m_ObjectLoader && m_ObjectLoader->LoadDone()) {
        instance = CreateAssetObjectInstance(Deref(obj));
    } else {
        LoadAsset();
    }
    return m_CacheArray.Add({std::move(obj), std::move(instance)});
}

void WorldAsset::RemoveMapObject(NonSequenceSetId id) {
    ObjectInstanceCacheInfo entry;
    if (!m_CacheArray.Remove(id, entry)) {
        return;
    }
    ReleaseAssetObjectInstance(*entry.m_OwnerObject, std::move(entry.m_ObjectInstance));
    if (LoadCount() == 0 && AssetData().loadType != MapAssetLoadType::Terrain) {
        Deref(m_AssetManager.lock()).AddToUnloadList(shared_from_this());
    }
}

WorldInstancePtr WorldAsset::CreateAssetObjectInstance(IWorldAssetMapObject& obj) const {
    const MapAssetMeshInfo& mesh = At(AssetData().totalMeshInfos, obj.renderIndex());
    if (!mesh.loadSuccess) {
        return nullptr;
    }
    const Ref<Transform> parent = obj.OwnerScene().SceneObjectRoot().transform;
    WorldInstancePtr instance = m_ObjectLoader->GetObject(mesh.cacheIndex, parent, obj.ShadowEnable());
    // The default name lookup accepts any mesh even after a failed load, so for a prefab or an
    // atmosphere the failure first shows here, as null.
    if (instance) {
        obj.InitWorldAssetObjInstance(*instance);
    }
    return instance;
}

void WorldAsset::ReleaseAssetObjectInstance(IWorldAssetMapObject& obj, WorldInstancePtr instance) const {
    if (instance) {
        obj.UninitWorldAssetObjInstance(*instance);
        // The object's renderIndex must still be the one it had at creation, or the instance would
        // be parked in another mesh's stack.
        m_ObjectLoader->RecycleObject(std::move(instance),
                                      At(AssetData().totalMeshInfos, obj.renderIndex()).cacheIndex);
    }
}

} // namespace orrin
