#pragma once

#include <map>

#include "core/assets/AssetHandler.h"
#include "core/containers/Fifo.h"
#include "core/containers/NonSequenceSetId.h"
#include "world/records/SceneSerializeData.h"

namespace orrin::engine {
struct Lightmap;
class Material;
} // namespace orrin::engine

namespace orrin {

class GameScene;
class GameWorldLayer;
class IWorldAssetMapObject;
class MapNavgation;
class WorldAsset;

/// Everything of one scene asset in one layer: its records, its assets, its idle cells, its material variants and its
/// navigation. When the records fail to load, its cells are empty. Main thread only.
class WorldAssetManager : NonCopyable, public std::enable_shared_from_this<WorldAssetManager> {
public:
    static std::shared_ptr<WorldAssetManager> Create(const std::string& sceneName, const std::string& audioAssetName,
                                                     GameWorldLayer& ownerLayer);
    /// The layer caches its cells first. What a cell throws is passed on once all else is released.
    void Release();

    /// The records and the terrain are there, or have failed.
    bool AssetLoadDone() const { return m_IsSceneDataDone && m_LoadTerrainCount <= 0; }
    int32_t LightMapCount() const { return m_SceneData ? static_cast<int32_t>(m_SceneData->lightMaps.size()) : 0; }
    /// Writes its lightmaps from `offset` on, and moves that past them.
    void CollectLightMap(std::vector<Lightmap>& lightMaps, int32_t& offset);

    /// `index` is into `totalAsset`, and checked.
    const MapAssetData& GetAssetData(int32_t index) const { return At(m_SceneData->totalAsset, index); }
    NonSequenceSetId CreateAssetInstance(int32_t index, std::shared_ptr<IWorldAssetMapObject> obj);
    void ReleaseAssetIndex(int32_t index, NonSequenceSetId objId);
    void OnAssetLoadDone(int32_t index);

    /// Past `GameWorldManager::MaxWaitUnloadAssetCount` the oldest entry leaves, and is unloaded unless it is in use.
    void AddToUnloadList(std::shared_ptr<WorldAsset> asset);
    void ClearUnloadList();

    /// The cell that was cached last, or a new one.
    std::shared_ptr<GameScene> GetOrCreateScene();
    void CacheScene(std::shared_ptr<GameScene> scene) { m_CachedScene.push_back(std::move(scene)); }
    void BuildSpace(int32_t cacheSceneCount);

    /// It stays off for a scene without navigation.
    void SetNavgationEnable(bool enable);

    /// The one copy of `sourceMaterial` with that variant applied. False before the load has ended, and for an index
    /// that leads nowhere.
    bool GetInstanceMaterial(int32_t materialPropertyIndex, const AssetRef<Material>& sourceMaterial,
                             AssetRef<Material>& instanceMaterial);
    bool GetSourceMaterial(int32_t materialPropertyIndex, int32_t sourceMaterialInstanceId,
                           AssetRef<Material>& sourceMaterial) const;
    /// Destroys the copies.
    void ClearCachedMaterial();

    GameWorldLayer& WorldLayer() const { return Deref(m_WorldLayer.lock()); }
    /// These three may be null.
    const AssetRef<SceneSerializeData>& SceneData() const { return m_SceneData; }
    const AssetRef<SceneAudioData>& AudioData() const { return m_AudioData; }
    const std::shared_ptr<MapNavgation>& Navgation() const { return m_Navgation; }
    /// Where its lightmaps begin among the layer's.
    int32_t LightMapOffset() const { return m_LightMapOffset; }

private:
    struct CachedMaterialId {
        // clang-tidy 14 reads a literal 0 into the comparison that the compiler writes.
        auto operator<=>(const CachedMaterialId&) const = default; // NOLINT(modernize-use-nullptr)

        int32_t materialPropertyIndex = 0;
        int32_t sourceMaterialInstanceId = 0;
    };

    struct CachedMaterialInfo {
        /// Weak, so that the source can be unloaded.
        Ref<Material> sourceMaterial;
        AssetRef<Material> instanceMaterial;
    };

    void OnSceneDataLoadDone(const AssetRef<SceneSerializeData>& sceneData);
    void UnloadOldest();

    std::vector<std::shared_ptr<WorldAsset>> m_TotalAssets;
    int32_t m_LoadTerrainCount = 0;
    bool m_IsSceneDataDone = false;
    std::string m_AudioAssetName;
    AssetHandlerPtr<SceneSerializeData> m_SceneDataHandler;
    std::vector<std::shared_ptr<GameScene>> m_CachedScene;
    Fifo<std::shared_ptr<WorldAsset>> m_UnloadList;
    std::weak_ptr<GameWorldLayer> m_WorldLayer;
    AssetRef<SceneSerializeData> m_SceneData;
    AssetRef<SceneAudioData> m_AudioData;
    int32_t m_LightMapOffset = 0;
    std::shared_ptr<MapNavgation> m_Navgation;
    std::map<CachedMaterialId, CachedMaterialInfo> m_MaterialCacheDic;
};

} // namespace orrin
