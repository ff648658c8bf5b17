/*
 * Loads the records of one scene, creates a WorldAsset for each asset record, and serves
 * instances, lightmaps and material copies from them. The position of a record in totalAsset is
 * also the index of its WorldAsset, and calls in both directions use it. AssetLoadDone turns true
 * when the records have arrived or failed and no counted terrain is pending. Assets that lose
 * their last map object wait in a queue, so one that is needed again soon is not loaded anew.
 */
#include "world/streaming/WorldAssetManager.h"

#include "core/assets/AssetManager.h"
#include "core/containers/PooledOwners.h"
#include "core/util/Util.h"
#include "engine/gfx/pipeline/RenderSettings.h"
#include "engine/gfx/resources/Material.h"
#include "render/materials/MaterialPropertyArray.h"
#include "world/GameWorldManager.h"
#include "world/Teardown.h"
#include "world/scenes/GameScene.h"
#include "world/streaming/MapNavgation.h"
#include "world/streaming/WorldAsset.h"

namespace orrin {

std::shared_ptr<WorldAssetManager> WorldAssetManager::Create(const std::string& sceneName,
                                                             const std::string& audioAssetName,
                                                             GameWorldLayer& ownerLayer) {
    std::shared_ptr<WorldAssetManager> manager = ObjectPool<WorldAssetManager>::Get();
    manager->m_WorldLayer = ownerLayer.weak_from_this();
    // An empty name picks the default, so a scene called Harbor gets Harbor_Default_Audio.
    manager->m_AudioAssetName = audioAssetName.empty() ? sceneName + "_Default_Audio" : audioAssetName;
    manager->m_SceneDataHandler = AssetManager::Instance().LoadAsset<SceneSerializeData>(
        "SceneSerializeData/" + sceneName, AssetType::MapScene, [self = manager.get()](const auto& handler) {
            self->OnSceneDataLoadDone(handler ? handler->mAsset() : nullptr);
        });
    return manager;
}

void WorldAssetManager::OnSceneDataLoadDone(const AssetRef<SceneSerializeData>& sceneData) {
    m_IsSceneDataDone = true;
    // The records must be in place before the assets are created, because OnAssetLoadDone reads
    // them through GetAssetData.
    m_SceneData = sceneData;
    if (!sceneData) {
        return;
    }
    const auto audio = std::ranges::find_if(sceneData->audioData,
                                            [this](const auto& set) { return set && set->name() == m_AudioAssetName; });
    m_AudioData = audio == sceneData->audioData.end() ? nullptr : *audio;
    for (MapAssetData& data : sceneData->totalAsset) {
        const auto index = static_cast<int32_t>(m_TotalAssets.size());
        m_TotalAssets.push_back(WorldAsset::Create(*this, index, ShareRecord(*sceneData, data)));
        // The terrain is counted after Create has started its load. If the load ended within that
        // call, the count would go from 0 to -1 and back to 0, so the sum is right either way.
        m_LoadTerrainCount += m_TotalAssets.back()->IsLoadedAsTerrain() ? 1 : 0;
    }
}

void WorldAssetManager::Release() {
    Teardown teardown;
    for (const std::shared_ptr<GameScene>& scene : std::exchange(m_CachedScene, {})) {
        teardown.Try([&] { scene->Release(); });
    }
    // Only now, since releasing the cells queues their assets.
    m_UnloadList.Clear();
    m_LoadTerrainCount = 0;
    m_IsSceneDataDone = false;
    ReleaseAll(m_TotalAssets);
    ClearCachedMaterial();
    SetNavgationEnable(false);
    ReleaseHandler(m_SceneDataHandler);
    m_SceneData = nullptr;
    m_AudioData = nullptr;
    m_WorldLayer.reset();
    ObjectPool<WorldAssetManager>::Recycle(*this);
    // Uses only the local object, since the manager is already back in its pool.
    teardown.Finish();
}

void WorldAssetManager::CollectLightMap(std::vector<Lightmap>& lightMaps, int32_t& offset) {
    m_LightMapOffset = offset;
    if (m_SceneData) {
        for (const LightmapSerializeInfo& info : m_SceneData->lightMaps) {
            // The list must already be long enough, since entries are overwritten and not
            // appended. With offset 3 and two lightmaps, slots 3 and 4 are written, offset leaves
            // as 5 and m_LightMapOffset stays 3.
            At(lightMaps, offset++) = {info.Color, info.Dir, info.ShadowMask};
        }
    }
}

NonSequenceSetId WorldAssetManager::CreateAssetInstance(int32_t index, std::shared_ptr<IWorldAssetMapObject> obj) {
    return At(m_TotalAssets, index)->AddMapObject(std::move(obj));
}

void WorldAssetManager::ReleaseAssetIndex(int32_t index, NonSequenceSetId objId) {
    At(m_TotalAssets, index)->RemoveMapObject(objId);
}

void WorldAssetManager::OnAssetLoadDone(int32_t index) {
    if (GetAssetData(index).loadType == MapAssetLoadType::Terrain) {
        --m_LoadTerrainCount;
    }
}

void WorldAssetManager::AddToUnloadList(std::shared_ptr<WorldAsset> asset) {
    m_UnloadList.Enqueue(std::move(asset));
    if (std::cmp_greater(m_UnloadList.size(), GameWorldManager::MaxWaitUnloadAssetCount)) {
        UnloadOldest();
    }
}

void WorldAssetManager::ClearUnloadList() {
    while (!m_UnloadList.empty()) {
        UnloadOldest();
    }
}

void WorldAssetManager::UnloadOldest() {
    // An asset that got a map object while it waited stays loaded; RemoveMapObject queues it again
    // when its last object goes.
    if (const std::shared_ptr<WorldAsset> oldest = m_UnloadList.Dequeue(); oldest->LoadCount() == 0) {
        oldest->UnloadAsset();
    }
}

std::shared_ptr<GameScene> WorldAssetManager::GetOrCreateScene() {
    if (m_CachedScene.empty()) {
        return GameScene::Create(*this);
    }
    std::shared_ptr<GameScene> scene = std::move(m_CachedScene.back());
    m_CachedScene.pop_back();
    return scene;
}

void WorldAssetManager::BuildSpace(int32_t cacheSceneCount) {
    for (int32_t i = 0; i < cacheSceneCount; ++i) {
        CacheScene(GameScene::Create(*this));
    }
}

// Enabling before the records have loaded does nothing and is not remembered, so it takes another
// call later. Enabling twice keeps the first navigation.
void WorldAssetManager::SetNavgationEnable(bool enable) {
    if (!enable) {
        ReleaseAndClear(m_Navgation);
    } else if (!m_Navgation && m_SceneData && !m_SceneData->navgationAssetKey.empty()) {
        m_Navgation = MapNavgation::Create(m_SceneData->navgationAssetKey);
    }
}

bool WorldAssetManager::GetInstanceMaterial(int32_t materialPropertyIndex, const AssetRef<Material>& sourceMaterial,
                                            AssetRef<Material>& instanceMaterial) {
    // An array of 4 variants accepts 0 to 3; -1 and 4 fail and clear the output.
    if (!AssetLoadDone() || !m_SceneData || materialPropertyIndex < 0 ||
        std::cmp_greater_equal(materialPropertyIndex, m_SceneData->totalMaterialPropertyArray.size())) {
        instanceMaterial = nullptr;
        return false;
    }
    // The key joins variant and source. Variant 2 of the material with instance id 40 is kept
    // under {2, 40} and its next request returns the same copy, while {3, 40} gets its own.
    const CachedMaterialId id{materialPropertyIndex, sourceMaterial.instanceId()};
    if (!m_MaterialCacheDic.contains(id)) {
        // A material that is loaded again is another object, so nobody will ask for the old one's copies.
        std::erase_if(m_MaterialCacheDic, [](const auto& entry) { return !entry.second.sourceMaterial; });
        // The properties are written into the material itself, so they go into a clone and other
        // users of the source do not see them.
        const AssetRef<Material> copy = sourceMaterial->Clone();
        m_SceneData->totalMaterialPropertyArray[materialPropertyIndex].SetupMaterialInfo(*copy);
        m_MaterialCacheDic[id] = {sourceMaterial.get(), copy};
    }
    instanceMaterial = m_MaterialCacheDic[id].instanceMaterial;
    return true;
}

bool WorldAssetManager::GetSourceMaterial(int32_t materialPropertyIndex, int32_t sourceMaterialInstanceId,
                                          AssetRef<Material>& sourceMaterial) const {
    const auto found = m_MaterialCacheDic.find({materialPropertyIndex, sourceMaterialInstanceId});
    // The entry holds its source weakly, so an entry can be found and the result still be false,
    // once the source has been unloaded.
    sourceMaterial = found == m_MaterialCacheDic.end() ? nullptr : found->second.sourceMaterial.get();
    return static_cast<bool>(sourceMaterial);
}

void WorldAssetManager::ClearCachedMaterial() {
    // The map is emptied first, so no lookup can return a copy that is being destroyed.
    for (const auto& [id, info] : std::exchange(m_MaterialCacheDic, {})) {
        Util::Destroy(info.instanceMaterial);
    }
}

} // namespace orrin
