/*
 * Tests what cells load and show: objects by level of detail, subscenes, light maps, materials,
 * navigation and terrain. Where a test alters `plain` or publishes files, it does so before
 * entering the layer, since the cells are built from that data. Afterwards it looks at the
 * instances in the cell and at the objects parked for reuse, with `MaxWaitUnloadAssetCount` set to
 * 1 where parking matters. Damaged input must still let the world become ready, because `Enter`
 * waits for that.
 */
#include "WorldTest.h"
#include "engine/gfx/pipeline/RenderSettings.h"
#include "engine/nav/NavigationBaker.h"
#include "render/materials/MaterialPropertyArray.h"
#include "world/navigation/NavgationSurface.h"
#include "world/objects/InnerCityTerrain.h"
#include "world/streaming/MapNavgation.h"
#include "world/streaming/WorldAssetManager.h"
#include "world/streaming/WorldAssetObjLoader.h"

namespace orrin::test {
namespace {

using testing::IsEmpty;
using testing::Not;

class Streaming : public WorldTest {
protected:
    // The index is a place among the cell's children, which can change as objects come and go, so
    // keep the returned reference to follow one object.
    Ref<Transform> Instance(int index) const {
        return world.GetOrCreateScene({0, 0})->SceneObjectRoot().transform->GetChild(index);
    }

    // Call this before `Enter`, so that the key and the controller's answer are in place when
    // cells load. The surface stands at (30, 30), so ground 20 wide covers 30 to 50, which holds
    // the path from 35 to 45.
    void PublishNavigation(const Bytes& bytes) const {
        const AssetRef<NavgationData> data = MakeAsset<NavgationData>();
        data->SetData(float3(-1), float3(21), MakeAsset<TextAsset>(bytes));
        const AssetRef<SceneNavgationInfo> info = MakeAsset<SceneNavgationInfo>();
        info->navgationSurfaces = {{{30, 0, 30}, data}};
        PublishAsset("Ways", info);
        plain->navgationAssetKey = "Ways";
        witness->wantsNavigation = true;
    }
};

TEST_F(Streaming, LevelOfDetailHidesGroupsAndTheQueueKeepsTheirAssets) {
    Enter("Map", map);
    world.SetRenderLOD(2);
    EXPECT_EQ(CountIn({0, 0}), 2);
    EXPECT_EQ(CountParked(), 0);

    GameWorldManager::MaxWaitUnloadAssetCount = 1;
    world.SetRenderLOD(1);
    Settle();
    const Ref<Transform> tree = Instance(2);
    // With room for one, the hidden tree is parked instead of destroyed, and going back to level 0
    // has to return the very same object.
    world.SetRenderLOD(2);
    EXPECT_EQ(CountParked(), 1);
    world.SetRenderLOD(0);
    RunFrames(2);
    EXPECT_EQ(Instance(2), tree);

    // Of the tree and the rock, only the last to go stays loaded.
    LookAt(10, 10, 5);
    EXPECT_EQ(CountIn({0, 0}), 1);
    EXPECT_EQ(CountParked(), 1);
}

TEST_F(Streaming, ReleasedLayerLeavesNothingInTheUnloadQueue) {
    // A tree on the terrain goes only when its cell is released.
    plain->terrain.lodLandDatas[0].obejcts.push_back(ObjectAt(1, {10, 0, 10}));
    GameWorldManager::MaxWaitUnloadAssetCount = 1;
    Enter("Map", map);
    world.SwitchWorldLayer("", {}, nullptr);

    PublishScene("Other");
    Enter("Other", MapOf("Other", 1000));
    world.SetRenderLOD(2);
    // Only the new layer's object may be parked here, with nothing left over from the released
    // one.
    EXPECT_EQ(CountParked(), 1);
}

TEST_F(Streaming, SubscenesAreBuiltOnlyWhileTheCameraRestsAndCulledAtTheirOwnCell) {
    eye.position = {350, 10, 250};
    eye.isMoving = true;
    Enter("Map", MapOf("Plain", 10, 4));
    // `Enter` has already settled, so the third instance is held back by the moving camera and is
    // not merely late.
    EXPECT_EQ(CountIn({3, 2}), 2);
    eye.isMoving = false;
    Settle();
    EXPECT_EQ(CountIn({3, 2}), 3);
}

TEST_F(Streaming, AuthoredTemplateIsPlacedAndLit) {
    // The template has three renderers, numbered from the root down: the root is 0, its first
    // child 1, and the grandchild under the second child 2. `renderIndex` below uses these
    // numbers.
    Publish("Hut.template.json", R"({"components": [{"$type": "MeshRenderer"}], "children": [
        {"components": [{"$type": "MeshRenderer"}]}, {"children": [{"components": [{"$type": "MeshRenderer"}]}]}]})");
    Publish("SceneSerializeData/Town.json", R"({"$type": "SceneSerializeData", "boundsMin": [0, -3, 0],
        "lightMaps": [{}, {}], "totalAsset": [{"assetKey": "Hut", "type": "Prefab", "totalMeshInfos": [{}]}],
        "lodLandData": [{"CullImmediate": true, "lodLandDatas": [{"boundsMax": [100, 1, 100], "obejcts": [
            {"position": [50, 0, 51], "rotation": [0, 1.5708, 0], "scale": [1, 2, 1], "lightmaps": [
                {"renderIndex": 0, "lightMapIndex": 1}, {"renderIndex": 2, "lightMapIndex": 0}]}]}]}]})");
    plain->lightMaps.resize(1);
    plain->boundsMax.y = 9;
    GameWorldManager::MaxWaitUnloadAssetCount = 1;
    // The 1 in the grid picks the second name, Town, for the only cell.
    Enter("Map", {int2(1), float2(k_CellSide), {"Plain", "Town"}, "", {{1}}});
    // Both listed scenes count, though only Town is placed: the lowest point, -3, is Town's, the
    // highest, 9, is Plain's, and their light maps add up to 1 + 2 = 3.
    EXPECT_EQ(world.SceneHeightRange(), float2(-3, 9));
    EXPECT_EQ(Lightmaps::all().size(), 3);

    const Ref<Transform> hut = Instance(0);
    // The scale turns (0, 1, 1) into (0, 2, 1), the quarter turn about the y axis makes that (1,
    // 2, 0), and the position (50, 0, 51) brings it to (51, 2, 51).
    EXPECT_THAT(hut->LocalToWorld({0, 1, 1}), IsNear({51, 2, 51}, 0.01f));
    std::vector<ObjectLightMapInfo> lit;
    ASSERT_TRUE(ObjectLightMapInfo::CollectLightMaps(hut->sceneObject(), lit));
    ASSERT_EQ(lit.size(), 2);
    // Plain's single light map comes first, so Town's indices move up by one: 1 becomes 2 and 0
    // becomes 1.
    EXPECT_EQ(int2(lit[0].renderIndex, lit[0].lightMapIndex), int2(0, 2));
    EXPECT_EQ(int2(lit[1].renderIndex, lit[1].lightMapIndex), int2(2, 1));

    // Level 1 takes the hut out of the cell, but the limit of 1 keeps it parked, so its object can
    // still be asked. It has to have given up its light maps by then.
    world.SetRenderLOD(1);
    EXPECT_FALSE(ObjectLightMapInfo::CollectLightMaps(hut->sceneObject(), lit));
}

TEST_F(Streaming, ObjectsShareOneCopyOfAMaterialForEachVariant) {
    plain->totalMaterialPropertyArray = {{{{true, "_Autumn", MaterialPropertyType::Float, {.floatValue = 3}}}}};
    std::vector<MapObjectData>& trees = plain->lodLandData[0].lodLandDatas[0].obejcts;
    trees.resize(3, trees[0]);
    trees[0].materialPropIndex = trees[1].materialPropIndex = 0;
    // There is only one property set, so 7 names none, and this tree keeps the material in which
    // `_Autumn` reads 0.
    trees[2].materialPropIndex = 7;
    // Without the subscene, children 1 to 3 of the cell are the three trees.
    plain->TotalSubscene.clear();
    Enter("Map", map);

    std::map<float, std::vector<AssetRef<Material>>> byValue;
    for (int i = 1; i <= 3; ++i) {
        const AssetRef<Material> material = Instance(i)->GetComponentBelow<MeshRenderer>()->sharedMaterial;
        byValue[material->GetFloat("_Autumn")].push_back(material);
    }
    ASSERT_EQ(byValue[3].size(), 2);
    EXPECT_EQ(byValue[3][0], byValue[3][1]);
    // The copy lives only as long as the layer: it is destroyed although `byValue` still refers to
    // it, while the material it was made from stays.
    world.SwitchWorldLayer("", {}, nullptr);
    EXPECT_FALSE(byValue[3][0]);
    EXPECT_TRUE(byValue[0].at(0));
}

TEST_F(Streaming, NavigationIsThereWhileTheLayerIsShown) {
    PublishNavigation(BakeNavigation(GroundSquare(20), {}).bytes);
    // A cached layer keeps its cells, so the check at the end shows that navigation goes when the
    // layer is hidden, not just when it is released.
    world.SetCacheEnable("Map", true);
    Enter("Map", map);
    std::vector<float3> path;
    EXPECT_TRUE(Navgation::FindPath({35, 0, 35}, {45, 0, 45}, path));
    world.SwitchWorldLayer("", {}, nullptr);
    RunFrames();
    EXPECT_THAT(Navgation::ActiveScenes(), IsEmpty());
}

TEST_F(Streaming, DamagedNavigationIsAnError) {
    PublishNavigation(Bytes(300, 7));
    Enter("Map", map);
    EXPECT_THAT(console.TakeErrors(), Not(IsEmpty()));
    // A failed load counts as done too; otherwise whatever waits for it would never go on.
    EXPECT_TRUE(world.GetOrCreateScene({0, 0})->AssetManager().Navgation()->LoadDone());
}

TEST_F(Streaming, DamagedScenesAreErrorsAndLeaveNothingBehind) {
    using Scene = SceneSerializeData;
    // Static, so that the lambdas below can use it without a capture and still convert to plain
    // function pointers.
    static const auto first = [](MapLandGroupData & group) -> auto& {
        return group.lodLandDatas[0].obejcts[0];
    };
    // The flag says whether the damage has to be logged as an error. With or without one, no cell
    // and no parked object may remain.
    const std::pair<bool, void (*)(Scene&)> damages[] = {
        {true, [](Scene& scene) { first(scene.terrain).assetIndex = 3; }},
        {true, [](Scene& scene) { first(scene.terrain).renderIndex = -1; }},
        {true, [](Scene& scene) { first(scene.lodLandData[0]).assetIndex = -1; }},
        {true, [](Scene& scene) { first(scene.lodLandData[0]).renderIndex = 1; }},
        {true, [](Scene& scene) { scene.totalAsset[0].assetKey = "Missing"; }},
        {true, [](Scene& scene) { scene.TotalSubscene[0].assetKey = "Missing"; }},
        {false, [](Scene& scene) { scene.TotalSubscene[0].assetKey = "Soil"; }},
        {false,
         [](Scene& scene) {
             scene.totalAsset[1] = {"Soil", MapAssetType::Prefab, MapAssetLoadType::Terrain, {{}}};
         }},
        {false, [](Scene& scene) { scene.totalAsset[0].type = MapAssetType::MapArtPrefab; }},
        {false, [](Scene& scene) { scene.totalAsset[1].type = static_cast<MapAssetType>(99); }},
        {false, [](Scene& scene) { scene.totalAsset[1].totalMeshInfos[0].meshName = "Missing"; }},
    };
    int number = 0;
    for (const auto& [isError, damage] : damages) {
        const std::string name = "Damaged" + std::to_string(number++);
        SCOPED_TRACE(name);
        // The layer loads the very asset that `PublishScene` returns, so the damage has to be done
        // before `Enter`.
        damage(*PublishScene(name));
        Enter(name, MapOf(name, 2, 1));
        EXPECT_EQ(!console.TakeErrors().empty(), isError);
        world.SwitchWorldLayer("", {}, nullptr);
        EXPECT_EQ(CountCells(name) + CountParked(), 0);
    }

    // The text breaks off inside an array and cannot be parsed. The world becomes ready all the
    // same, with an empty cell.
    Publish("SceneSerializeData/Torn.json", R"({"$type": "SceneSerializeData", "terrain": [)");
    Enter("Torn", MapOf("Torn", 2));
    EXPECT_THAT(console.TakeErrors(), Not(IsEmpty()));
    EXPECT_EQ(CountIn({0, 0}), 0);

    // The grid asks for scene 1 of a list that holds only scene 0.
    Enter("Layout", {int2(1), float2(k_CellSide), {"Plain"}, "", {{1}}});
    EXPECT_THAT(console.TakeErrors(), Not(IsEmpty()));
}

TEST_F(Streaming, LoaderRefusesCachesItHasNotGiven) {
    const auto loader = WorldAssetObjLoader::GetOrCreateAssetObjtLoader("Hut", MapAssetType::Prefab);
    int32_t cacheIndex = -1;
    // The first mesh name gets index 0, the only one given out so far, which puts both 1 and -1
    // below out of range.
    EXPECT_TRUE(loader->GetMeshCacheIndex("Any", cacheIndex));
    EXPECT_EQ(cacheIndex, 0);
    EXPECT_THROW(loader->GetObject(1, {}, false), ArgumentOutOfRangeError);
    EXPECT_THROW(loader->RecycleObject(nullptr, -1), ArgumentOutOfRangeError);
    for (const auto type : {MapAssetType::MapArtPrefab, MapAssetType::Max, static_cast<MapAssetType>(-1)}) {
        EXPECT_FALSE(WorldAssetObjLoader::GetOrCreateAssetObjtLoader("Hut", type));
    }
}

TEST_F(Streaming, CityTerrainReachesItsMaterialsTextures) {
    const Ref<SceneObject> ground = SceneObject::Create();
    const Ref<InnerCityTerrain> terrain = ground->AddComponent<InnerCityTerrain>();
    const AssetRef<Texture> texture = MakeAsset<Texture>();
    // Without a renderer there is no material to take the texture, and it is not remembered for
    // later.
    terrain->SetMask1(texture);
    EXPECT_FALSE(terrain->Mask1());
    EXPECT_EQ(terrain->Type(), TerrainType::InnerCity);

    ground->AddComponent<MeshRenderer>();
    // A clone, so that the texture set next does not end up in the shared default material.
    terrain->SetRenderMaterial(Material::DefaultSprite()->Clone());
    terrain->SetAlbedoPack(2, texture);
    EXPECT_EQ(terrain->RenderMaterial()->GetTexture("_AlbedoPack2"), texture);
    EXPECT_EQ(terrain->Type(), TerrainType::None);
}

} // namespace
} // namespace orrin::test
