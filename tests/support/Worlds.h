#pragma once

#include "core/assets/AssetManager.h"
#include "core/timers/TimerManager.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Mesh.h"
#include "render/meshes/MeshRenderObjectAsset.h"
#include "support/Ground.h"
#include "support/Publish.h"
#include "world/GameWorldManager.h"
#include "world/camera/CameraManager.h"
#include "world/records/SceneSerializeData.h"
#include "world/scenes/GameScene.h"

namespace orrin::test {

inline constexpr float k_CellSide = 100;

/// Looks straight down from a place in game space. With a right angle of view it sees as far up and down the map as it
/// is high.
struct Eye : IVirtualCamera {
    int32_t order() const override { return 0; }
    bool CameraIsMoving() const override { return isMoving; }
    float weight() const override { return 1; }
    float filedOfView() const override { return 90; }
    float farClipPlane() const override { return 1000; }
    float3 realPosition() const override { return GameWorldManager::Instance().TransformGameSpaceToWorld(position); }
    quaternion realRotation() const override { return FromEuler({90, 0, 0}); }

    double3 position{50, 10, 50};
    bool isMoving = false;
};

/// Creates the world and what it needs, and drives them as the game stage does.
class WorldDriver : public Component {
public:
    Eye eye;

private:
    void OnWake() override {
        CameraManager::Instance().mainCamera = AddCameraAbove({});
        AssetManager::Instance().Create();
        CameraManager::Instance().Create();
        CameraManager::Instance().AddVirtualCamera(&eye);
        GameWorldManager::Instance().Create();
        TimerManager::Instance().Create();
        GameSceneTransformRoot::Init({"Buildings"});
    }

    void OnFrame() override {
        AssetManager::Instance().Update();
        CameraManager::Instance().Update();
        GameWorldManager::Instance().Update();
    }

    void OnLateFrame() override {
        CameraManager::Instance().LateUpdate();
        GameWorldManager::Instance().LateUpdate();
    }
};

/// A mesh render asset whose one object is named like its key.
inline void PublishProp(const std::string& key) {
    PublishFactory(key, [key] {
        const AssetRef<MeshRenderObjectAsset> asset = MakeAsset<MeshRenderObjectAsset>();
        asset->datas.resize(1);
        asset->datas[0].fbxName = key;
        RenderAssetSingleMesh& part = asset->datas[0].TotalMeshes.emplace_back();
        part.name = key;
        part.Mesh = MakeAsset<Mesh>();
        part.Material = Material::DefaultSprite()->Clone();
        asset->FinishLoading();
        return asset;
    });
}

/// One land as large as a cell.
inline MapLandGroupData GroupOf(int32_t lodLevel, std::vector<MapObjectData> objects) {
    return {.lodLevel = lodLevel, .lodLandDatas = {{{}, {k_CellSide, 1, k_CellSide}, std::move(objects)}}};
}

inline MapObjectData ObjectAt(int16_t assetIndex, float3 position) {
    MapObjectData object;
    object.assetIndex = assetIndex;
    object.position = position;
    return object;
}

/// A scene whose middle has the terrain "Soil", a "Tree" up to level 1, and a "Rock" in a subscene. It can be changed
/// until it is loaded.
inline AssetRef<SceneSerializeData> PublishScene(const std::string& name) {
    constexpr float3 k_Middle{k_CellSide / 2, 0, k_CellSide / 2};
    const AssetRef<SceneSerializeData> scene = MakeAsset<SceneSerializeData>();
    for (const char* key : {"Soil", "Tree", "Rock"}) {
        PublishProp(key);
        scene->totalAsset.push_back({.assetKey = key, .totalMeshInfos = {{.meshName = key, .boundsSphere = {{}, 1}}}});
    }
    scene->totalAsset[0].loadType = MapAssetLoadType::Terrain;
    scene->terrain = GroupOf(5, {ObjectAt(0, k_Middle)});
    scene->lodLandData = {GroupOf(1, {ObjectAt(1, k_Middle)})};
    scene->TotalSubscene = {{k_Middle - 5.0f, k_Middle + 5.0f, name + "_Rocks"}};
    PublishAsset("SceneSerializeData/" + name, scene);

    const AssetRef<SceneObjectsSerializeData> rocks = MakeAsset<SceneObjectsSerializeData>();
    rocks->lodLandData = {GroupOf(5, {ObjectAt(2, k_Middle)})};
    PublishAsset(name + "_Rocks", rocks);
    return scene;
}

/// A square map of one scene asset.
inline GameWorldBuildInfo MapOf(const std::string& sceneName, int32_t side, int32_t cacheSceneCount = 0) {
    const ReadOnlyArray<int32_t> column = std::vector<int32_t>(side);
    return {.TotalSceneCount = int2(side),
            .singleSceneSize = float2(k_CellSide),
            .sceneAssetName = {sceneName},
            .sceneLayout = std::vector(side, column),
            .cacheSceneCount = cacheSceneCount};
}

} // namespace orrin::test
