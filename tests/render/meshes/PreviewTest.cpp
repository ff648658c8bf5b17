/*
 * Builds previews of mesh assets in the scene and checks what they show, what they write back to
 * their asset and what they turn into. Each preview hangs below the fixture's parent and is made
 * from an asset and an object name. Many effects are applied in later frames, so the frame runs
 * between the steps matter.
 */
#include "engine/anim/Animator.h"
#include "engine/base/app/Application.h"
#include "fx/cutscenes/TimeLineRenderObject.h"
#include "render/StaticShaderID.h"
#include "render/meshes/MeshAssets.h"
#include "render/previews/MaterialPropertyArea.h"
#include "render/previews/RenderDataGroupPreview.h"

namespace orrin::test {
namespace {

using StaticShaderID::ID_AdjustColor;

class Previews : public MeshAssetsTest {
protected:
    Ref<MeshRenderObjectPreview> Make(const AssetRef<MeshRenderAsset>& asset, const std::string& name) {
        // The 1 picks the second of the asset's AdjustColors, which is blue.
        return MeshRenderObjectPreview::CreatePreviewObject(parent, asset, name, 1);
    }
};

TEST_F(Previews, FollowTheirTintAndTheAreaAboveThem) {
    EXPECT_FALSE(Make(nullptr, "Tower"));
    const auto tower = Make(houses, "Tower");
    const Ref<Transform> root = tower->transform();
    // Rebuilding must replace the old parts and not add to them.
    tower->Reactive();
    RunFrames(3);
    // Two bind points come first and then the flag and the shadow mesh. The walls are drawn by the
    // root itself.
    EXPECT_EQ(root->childCount(), 4);
    EXPECT_EQ(tower->GetBindPointTransform("P_Top"), root->GetChild(1));
    EXPECT_EQ(BlockOf(root->Find("Flag")).GetVector(ID_AdjustColor), float4(0, 0, 1, 1));

    const auto area = SceneObject::Create()->AddComponent<MaterialPropertyArea>();
    area->ProperticesArray.properties = {{true, "_On", MaterialPropertyType::Float, {2}}, {false, "_Off"}};
    // The override must appear below the area and vanish again after the move back to the plain
    // parent. The entry that is not switched on never arrives.
    for (const Ref<Transform> above : {area->transform(), parent}) {
        root->SetParent(above);
        RunFrames(2);
        EXPECT_EQ(BlockOf(root).Has("_On"), above != parent);
        EXPECT_FALSE(BlockOf(root).Has("_Off"));
    }
    tower->SetEnabled(false);
    EXPECT_EQ(root->childCount(), 0);
}

TEST_F(Previews, AGroupRecordsItsChildrenLastFirst) {
    const auto group = Make(farm, "").As<RenderDataGroupPreview>();
    // With no name given, the group takes the name of its asset.
    EXPECT_EQ(group->name(), "Farm");
    EXPECT_FALSE(IsDrawn(group->transform()->Find("Ruin")));
    // Until editing is enabled the group refuses new pieces.
    EXPECT_FALSE(group->AddRenderData(Make(houses, "Tower")));
    group->SetEditEnable(true);
    EXPECT_TRUE(group->AddRenderData(Make(houses, "Tower")));
    // This child is no preview, so the refresh removes it; the object is gone after the next
    // frame.
    const Ref<SceneObject> stray = SceneObject::Create("Stray", group->transform());
    group->RefreshData();
    RunFrames();
    EXPECT_FALSE(stray);
    // The children stand as Barn, Ruin, Tower and are written from the end, so Barn with its x of
    // 3 comes last.
    ASSERT_EQ(farm->objects.size(), 3);
    EXPECT_EQ(farm->objects[0].name, "Tower");
    EXPECT_EQ(farm->objects[2].localPosition, float3(3, 0, 0));
}

TEST_F(Previews, ConvertedToPlainObjectsTheyKeepTheirLook) {
    const Ref<Transform> root = Make(farm, "")->transform();
    root->GetComponent<MeshRenderObjectPreview>()->CovertToGameObject();
    RunFrames(2);
    // A group draws nothing itself, so its root ends up without a renderer, while the pieces keep
    // theirs along with the tint.
    EXPECT_FALSE(root->GetComponentBelow<MeshRenderObjectPreview>() || root->GetComponent<MeshRenderer>());
    EXPECT_TRUE(IsDrawn(root->Find("Barn")));
    EXPECT_TRUE(BlockOf(root->Find("Barn")).Has(ID_AdjustColor));
}

TEST_F(Previews, ConvertedToAnActorTheyGoAtOnceOnlyOutsidePlayMode) {
    const AssetRef<MeshRenderAsset> assets[] = {houses, farm};
    for (const bool isPlaying : {true, false}) {
        Application::SetPlaying(isPlaying);
        for (const AssetRef<MeshRenderAsset>& asset : assets) {
            const Ref<MeshRenderObjectPreview> preview = Make(asset, "Tower");
            // A group cannot become an actor and returns nothing, but its preview is removed all
            // the same.
            EXPECT_EQ(bool(preview->CovertToTimeLineObj()), asset == houses);
            // In play mode the preview lives on until the end of the frame; otherwise it is
            // already gone here.
            EXPECT_EQ(bool(preview), isPlaying);
            RunFrames();
            EXPECT_FALSE(preview);
        }
    }
}

} // namespace
} // namespace orrin::test
