/*
 * Creates render objects from the mesh assets and checks their whole life: creation by index or
 * name, shadows, bind points, overrides, levels of detail and release. An asset hands out the
 * object, the object owns a visual below the given parent, and Release takes that visual away and
 * makes the object available for reuse. Failure cases count the children of the parent to show
 * that no half-built visual stays behind.
 */
#include "core/assets/CustomDatas.h"
#include "core/util/LayerUtil.h"
#include "render/StaticShaderID.h"
#include "render/meshes/MeshAssets.h"
#include "render/meshes/MeshRenderMapArtPrefabAsset.h"
#include "render/meshes/MeshRenderObject.h"
#include "world/decorations/WorldDecorationManager.h"
#include "world/scenes/GameScene.h"

namespace orrin::test {
namespace {

using namespace StaticShaderID;
using testing::ElementsAre;
using testing::HasSubstr;

class RenderObjects : public MeshAssetsTest {
protected:
    // The key is an index or a name. A refused creation gives null, which passes through the cast.
    template <class Key>
    std::shared_ptr<MeshRenderObjectBase> Make(const AssetRef<MeshRenderAsset>& asset, Key key, bool shadow = true) {
        return std::dynamic_pointer_cast<MeshRenderObjectBase>(asset->CreateRenderObject(parent, key, shadow));
    }
};

TEST_F(RenderObjects, TheRootDrawsTheFirstUnplacedMeshAndAllFollowShadowsAndOverrides) {
    // "Houses" holds two objects, so 2 is just past the end.
    EXPECT_FALSE(Make(houses, 2) || Make(houses, -1) || Make(houses, "Keep"));
    const auto tower = Make(houses, "Tower", false);
    // The flag has a placement of its own and gets a child. The walls are the first mesh without
    // one, so the root draws them and the shadow mesh becomes the second child. Bind points are
    // not among the children yet.
    const Ref<Transform> walls = tower->rootTransform();
    ASSERT_EQ(walls->childCount(), 2);
    const Ref<Transform> flag = walls->GetChild(0);
    const Ref<Transform> shade = walls->GetChild(1);
    EXPECT_EQ(flag->localPosition(), float3(0, 5, 0));
    for (const bool isOn : {false, true, false}) {
        tower->SetShadowEnable(isOn);
        EXPECT_TRUE(IsDrawn(walls) && IsDrawn(flag));
        EXPECT_EQ(IsDrawn(shade), isOn);
        // Without shadows the visible meshes stay drawn but move to another layer; just the shadow
        // mesh is hidden.
        EXPECT_EQ(walls->sceneObject()->layer(), isOn ? 0 : LayerUtil::Layer_ShadowDisable);
        EXPECT_EQ(flag->sceneObject()->layer(), walls->sceneObject()->layer());
    }
    tower->materialPropSet().SetFloat("_A", 1);
    tower->materialPropSet().SetFloat("_A", 2);
    // Both renderers hold the newer value: 2 + 2 = 4.
    EXPECT_EQ(BlockOf(walls).GetFloat("_A") + BlockOf(flag).GetFloat("_A"), 4);

    tower->Release();
    // A second release must do nothing. If it offered the object for reuse twice, the two
    // creations below would both get it.
    tower->Release();
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_FALSE(tower->rootTransform());
    // The released object comes back for a different entry of the asset, so nothing of the tower
    // may remain in it, including the override _A.
    EXPECT_EQ(Make(houses, "Hut"), tower);
    EXPECT_NE(Make(houses, "Hut"), tower);
    EXPECT_TRUE(BlockOf(tower->rootTransform()).isEmpty());

    // Now the only mesh is a shadow mesh and sits on the root, which must then be hidden as well.
    houses->datas[0].TotalMeshes[0].MeshType = RenderAssetMeshType::ShadowProjector;
    EXPECT_FALSE(IsDrawn(Make(houses, "Hut", false)->rootTransform()));
}

TEST_F(RenderObjects, BindPointsAreMadeOnRequestAndMustBeEmptyAtRelease) {
    const auto tower = Make(houses, "Tower");
    const auto& existing = dynamic_cast<IGPUSkinningBindPointGroup&>(*tower);
    // The first request makes the point; asking by its index, 1, gives the same one.
    const Ref<Transform> top = tower->GetBindPointTransform("P_Top");
    EXPECT_EQ(top, tower->GetBindPointTransform(1));
    EXPECT_FALSE(tower->GetBindPointTransform(2) || tower->GetBindPointTransform("P_Roof"));
    Ref<Transform> found;
    // This lookup does not create anything: P_Door has not been requested so far, P_Top has.
    EXPECT_FALSE(existing.TryGetBindPointTransform("P_Door", found));
    EXPECT_TRUE(existing.TryGetBindPointTransform("P_Top", found));

    // A foreign object below a bind point would be lost with the visual, so the release is
    // refused. After the bird is gone the same object can still be released.
    const Ref<SceneObject> bird = SceneObject::Create("Bird", top);
    EXPECT_THROW(tower->Release(), InvalidOperationError);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("BindPoint P_Top is not empty!!"), testing::_));
    bird->DestroyImmediately();
    tower->Release();
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(RenderObjects, ReleaseIsSafeAfterTheSceneHasDestroyedTheVisual) {
    const auto group = Make(farm, 0);
    group->materialPropSet().SetFloat("_A", 1);
    // The visual hangs below the parent and dies with it. The release must cope with parts that no
    // longer exist.
    parent->sceneObject()->DestroyImmediately();
    group->Release();
}

TEST_F(RenderObjects, LevelsOfDetailAndLightmapsAreSharedUntilTheLastRelease) {
    const auto baked = MakeAsset<Texture>(1, 1);
    baked->isStreaming = true;
    PublishAsset("Baked", baked);
    // The lightmap entries are tied to the meshes by name. "Unlit" has none on purpose.
    Publish("Light.json", R"({"$type": "BakeBuildLightMapAsset", "m_aLightMapData": [
        {"m_pLightMap": "Baked", "m_aObjName": ["Near", "Far"], "m_aLightmapScaleOffsets": [[1, 2, 3, 4], [5, 6, 7, 8]]}]})");
    Publish("Keep.json", R"({"$type": "MeshRenderBakeBuildAsset", "Textures": ["Baked"], "datas": [{"TotalMeshes": [
        {"Material": "Stone", "LODMeshes": [{"MeshName": "Near", "m_Vertices": [[0, 0, 0]]},
            {"MeshName": "Unlit", "RenderLOD": 2, "m_Vertices": [[2, 0, 0]]},
            {"MeshName": "Far", "RenderLOD": 3, "m_Vertices": [[3, 0, 0]]}]}]}]})");
    CustomDatas::Instance().Init({"Light"});
    ASSERT_TRUE(RunUntil([] { return CustomDatas::Instance().LoadDone(); }));
    auto keep = LoadNow<MeshRenderAsset>("Keep");
    // With no object made yet, the streamed texture is held at level 4. The request is lifted
    // while an object uses it and returns with the last release.
    EXPECT_EQ(baked->requestedMipLevel, 4);

    const auto first = Make(keep, 0);
    // The test gives up its own hold on the asset here, so the mesh and the material must be kept
    // alive by the objects.
    const auto second = Make(std::exchange(keep, nullptr), 0);
    const AssetRef<Mesh> mesh = second->rootTransform()->GetComponent<MeshFilter>()->sharedMesh;
    const AssetRef<Material> material = second->rootTransform()->GetComponent<MeshRenderer>()->sharedMaterial;
    first->Release();
    EXPECT_FALSE(baked->requestedMipLevel);
    // The level used is the highest one that does not exceed the requested: 1 falls back to 0, and
    // 5 to 3. Each mesh has its level as the x of its vertex, which shows the choice.
    for (const auto& [lod, chosen] : {std::pair(1, 0), {2, 2}, {5, 3}}) {
        MeshRenderObjectAsset::SetMeshLOD(lod);
        EXPECT_EQ(mesh->positions()[0].x, chosen);
        EXPECT_EQ(material->IsKeywordEnabled("_USERLIGHTMAP"), chosen != 2);
    }
    // The last level was "Far" with [5, 6, 7, 8], of which the second half is the offset.
    EXPECT_EQ(material->GetTextureOffset(ID_LightMapPropertyID), float2(7, 8));
    // The lightmap is set on a material of the object's own; the shared one must stay as it was
    // loaded.
    EXPECT_FALSE(LoadNow<Material>("Stone")->IsKeywordEnabled("_USERLIGHTMAP"));
    second->Release();
    EXPECT_FALSE(mesh || material);
    EXPECT_EQ(baked->requestedMipLevel, 4);
}

TEST_F(RenderObjects, ACapturedLevelGivesTheSameMesh) {
    const auto source = MakeAsset<Mesh>();
    // The quad is captured and written into an empty mesh, then captured again, so both directions
    // are covered.
    LODMeshSerclializeInfo(*Mesh::Quad(), 0).ApplyMeshInfo(*source);
    // Three components instead of two, so the second set must land in the V3 list and leave the V2
    // list empty.
    source->SetUVs(1, std::vector(4, float3(1, 2, 3)));
    const LODMeshSerclializeInfo level(*source, 1);
    EXPECT_THAT(level.m_Trangles, testing::ElementsAreArray(Mesh::Quad()->triangles()));
    EXPECT_EQ(level.m_uv_V2.size(), 4);
    EXPECT_EQ(level.m_uv2_V3, std::vector(4, float3(1, 2, 3)));
    EXPECT_TRUE(level.m_Colors.empty() && level.m_uv2_V2.empty());
}

TEST_F(RenderObjects, AnAtlasTreeGetsItsPlaceInTheAtlasOrIsNotMade) {
    Publish("Trees.json", R"({"$type": "MeshRenderAtlasTreeAsset",
        "datas": [{"TotalMeshes": [{"Mesh": "Quad", "Material": "Stone"}]}, {}],
        "TextureScaleOffsetInfo": [{"SpritePivotValue": [1, 1, 1, 1], "textureScaleOffsetPropertices": ["_BaseMap_ST"],
                                    "scaleOffsetValue": [[2, 2, 2, 2]]}]})");
    const auto trees = LoadNow<MeshRenderAsset>("Trees");
    // The atlas has a single entry, so the object at index 1 has no place in it.
    EXPECT_THROW(Make(trees, 1), IndexOutOfRangeError);
    EXPECT_EQ(parent->childCount(), 0);
    const PropertyBlock& block = BlockOf(Make(trees, 0)->rootTransform());
    // Scale and offset of 2 plus a pivot of 1 give 3 in each component.
    EXPECT_EQ(block.GetVector("_BaseMap_ST") + block.GetVector(ID_AtlasTree_SpritePivot), float4(3));
}

TEST_F(RenderObjects, AGroupAnimatesItsChildrenByNameAndHandsOverridesDown) {
    const auto group = Make(farm, "Anything");
    // The missing "Ruin" is left out, and the key plays no part for a group.
    ASSERT_EQ(group->rootTransform()->childCount(), 1);
    const Ref<Transform> barn = group->rootTransform()->Find("Barn");
    EXPECT_EQ(group->animPlayer()->GetClipLength("Rise"), 2);
    // The 0.5 is a share of the clip: half of 2 s is 1 s, where y is 1. Pausing keeps it there
    // while the frames run.
    group->animPlayer()->Play("Rise", 0.5, false);
    group->animPlayer()->Pause();
    RunFrames(3);
    EXPECT_THAT(barn->localPosition(), IsNear({3, 1, 0}));
    group->materialPropSet().SetFloat("_A", 1);
    // A value set on the group reaches the children, but a reset on the group does not take it
    // back from them.
    group->materialPropSet().ResetFloat("_A");
    EXPECT_EQ(BlockOf(barn).GetFloat("_A"), 1);
    group->Release();

    const auto next = Make(farm, 0);
    RunFrames(3);
    // An object made after the release must start from the asset's placement, not from the
    // animated height.
    EXPECT_THAT(next->rootTransform()->Find("Barn")->localPosition(), IsNear({3, 0, 0}));
    next->Release();
    farm->AnimatorController = nullptr;
    EXPECT_FALSE(Make(farm, 0)->animPlayer());
}

TEST_F(RenderObjects, AGroupWithABadPieceLeavesNothingOnTheScreen) {
    const auto broken = MakeAsset<MeshRenderObjectAsset>();
    broken->datas.push_back({.fbxName = "Bare", .TotalMeshes = {RenderAssetSingleMesh()}});
    // The piece has no mesh and comes after "Barn" in the list, so the pieces already built have
    // to be taken down again.
    farm->objects.push_back({.fbxName = "Bare", .asset = broken});
    EXPECT_THROW(Make(farm, 0), NullReferenceError);
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(RenderObjects, MapArtHidesItsPiecesOnlyInASceneUntilTheyAreFoundClear) {
    Publish("Grove.json", R"({"$type": "MeshRenderMapArtPrefabAsset", "CheckObstacle": true, "LODObjects": [
        {"LOD": "LOD1", "MeshRenderObjects": [{"mesh": "Quad", "material": "Stone"}], "RenderAssetObjects": [
            {"asset": "Houses", "meshName": "Unknown", "meshIndex": 7},
            {"asset": "Houses", "meshName": "Tower", "localPosition": [0, 0, 4]}]}]})");
    const auto grove = LoadNow<MeshRenderMapArtPrefabAsset>("Grove");
    EXPECT_TRUE(grove->ContainsLOD(RenderLOD::LOD1) && !grove->ContainsLOD(RenderLOD::LOD0));
    // Made without a scene there is no obstacle check, and the pieces show at once. This visual is
    // never released and stays as child 0 of the parent.
    EXPECT_TRUE(IsDrawn(Make(grove, 0)->rootTransform()->GetChild(0)));

    WorldDecorationManager& decorations = WorldDecorationManager::Instance();
    decorations.Create();
    const GameScene scene;
    const auto art = grove->CreateRenderObject(&scene, parent, 0, true);
    const Ref<Transform> root = parent->GetChild(1);
    // The quad and the tower remain, and the tower brings its own flag and shadow mesh.
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->GetChild(1)->childCount(), 2);
    EXPECT_FALSE(IsDrawn(root->GetChild(0)) || IsDrawn(root->GetChild(1)));
    // The check is done by the decoration manager, so the pieces appear only after its updates.
    decorations.Update();
    decorations.LateUpdate();
    EXPECT_TRUE(IsDrawn(root->GetChild(0)) && IsDrawn(root->GetChild(1)));
    art->Release();
    // What is left is the visual made without a scene above.
    EXPECT_EQ(parent->childCount(), 1);
}

} // namespace
} // namespace orrin::test
