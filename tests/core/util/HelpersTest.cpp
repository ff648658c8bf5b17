/*
 * Checks small helpers for scene objects, cameras, materials, text and dates. The scene tests
 * share a tree of four objects, in which Root holds Left and Right, and Left holds Leaf; they
 * change it through the helpers and read the result from the objects themselves. Many helpers take
 * an object, a transform or a component alike, and the tests mix these on purpose. The tests of
 * Util need no engine and stand on their own.
 */
#include "core/util/LayerUtil.h"
#include "core/util/OrrinExtCamera.h"
#include "core/util/OrrinExtMaterial.h"
#include "core/util/OrrinExtTransform.h"
#include "core/util/OrrinExtUtil.h"
#include "core/util/Util.h"
#include "engine/base/app/Application.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using namespace OrrinExtUtil;
using testing::ElementsAre;

class SceneHelpers : public EngineTest {
protected:
    const Ref<SceneObject> root = SceneObject::Create("Root");
    // Created with false, which makes Left and the Leaf below it the inactive branch for the
    // search tests.
    const Ref<SceneObject> left = SceneObject::Create("Left", root->transform(), false);
    const Ref<SceneObject> leaf = SceneObject::Create("Leaf", left->transform());
    const Ref<SceneObject> right = SceneObject::Create("Right", root->transform());
};

TEST_F(SceneHelpers, AWalkVisitsTheLastChildFirstAndSurvivesItsAction) {
    std::vector<std::string> names;
    const auto note = [&](Ref<SceneObject> object) { names.push_back(object->name()); };
    // The error has to come out to the caller, and the next walk must not find anything left over
    // from the one that was broken off.
    EXPECT_THROW(ForeachChildren(root, [](Ref<SceneObject>) { throw Error(); }), Error);
    ForeachChildren(root, [&](Ref<SceneObject> object) {
        note(object);
        // A walk inside a walk must not disturb the outer one's list of objects still to visit.
        ForeachChildren(right, [](Ref<SceneObject>) {});
    });
    EXPECT_THAT(std::exchange(names, {}), ElementsAre("Root", "Right", "Left", "Leaf"));

    ForeachChildren(root, [&](Ref<SceneObject> object) {
        note(object);
        if (object == right) {
            // Left is already waiting to be visited when it is destroyed, so the walk has to pass
            // over it and its child.
            left->DestroyImmediately();
        }
    });
    EXPECT_THAT(names, ElementsAre("Root", "Right"));
}

TEST_F(SceneHelpers, SearchesReachInactiveObjects) {
    const Ref<BoxCollider> above = ExtAddComponent<BoxCollider>(left);
    ExtAddComponent<BoxCollider>(leaf);
    // Leaf has a collider of its own, yet Left's is the answer: the search starts at the parent.
    // It also finds a BoxCollider when asked for its base type.
    EXPECT_EQ(ExtGetParentComponent<Collider>(leaf->transform()), above);
    // A component of a fitting type is already there, so it is returned and no second one is
    // added.
    EXPECT_EQ(ExtAddComponent(left, &TypeOf<Collider>()), above);
    EXPECT_EQ(ExtGetFullPath(Util::RecursionSearch(root->transform(), "Leaf")), "Root/Left/Leaf");
    EXPECT_TRUE(IsChildOf(leaf, root));
    EXPECT_FALSE(IsChildOf(root, leaf));
    // Cloning a component copies its whole object, next to the first under the same parent.
    EXPECT_EQ(ExtGetFullPath(Clone(above)), "Root/Left(Clone)");
}

TEST_F(SceneHelpers, ALayerSpreadsOnlyWhenAsked) {
    ExtSetLayer(root, 3, true);
    ExtSetLayer(root, 4, false);
    EXPECT_EQ(root->layer(), 4);
    EXPECT_EQ(leaf->layer(), 3);
}

TEST_F(SceneHelpers, RemovedChildrenLeaveAtOnceAndAreThenPassedOver) {
    RemoveAllChildren(root);
    // The children are detached at once but destroyed only with the next frame, so leaf is still
    // valid on the next line. After that frame the helpers must accept the dead object without an
    // error, and Clone gives null.
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_TRUE(leaf);
    RunFrames();
    EXPECT_TRUE(IsNull(leaf));
    ExtToogleActive(leaf);
    ExtSetPositionX(leaf, 1);
    EXPECT_FALSE(Clone(leaf));
}

TEST_F(SceneHelpers, SettingOneAxisKeepsTheOthers) {
    ExtSetPosition(root, 10, 20, 30);
    ExtSetLocalPosition(right, 1, 2, 3);
    // Sets the height in the world. Root stands at 20, so a world height of 0 is -20 in local
    // terms, while 1 and 3 stay as they were.
    ExtSetPositionY(right->transform(), 0);
    EXPECT_THAT(right->transform()->localPosition(), IsNear({1, -20, 3}));
    ExtSetRotation(right, 10, 20, 30);
    ExtSetRotationZ(right, 50);
    EXPECT_THAT(right->transform()->eulerAngles(), IsNear({10, 20, 50}, 1e-2f));
}

TEST_F(SceneHelpers, ScreenPointsMeetTheGroundOrStayAtTheCamera) {
    Screen::SetResolution(200, 100, false);
    const Ref<Camera> camera = right->AddComponent<Camera>();
    camera->fieldOfView = 90;
    ExtSetPosition(camera, 0, 10, 0);
    // The camera looks level from a height of 10, so the ray through the middle runs parallel to
    // the ground and the one through row 90 goes up. Neither meets it, and the camera's own
    // position comes back.
    EXPECT_THAT(ScreenToWorldPosition(camera, 100, 50, 0), IsNear({0, 10, 0}));
    EXPECT_THAT(ScreenToWorldPosition(camera, 100, 90, 0), IsNear({0, 10, 0}));
    // From the camera the point lies at (4, 2, 8). Moved along its ray to depth 2 it shrinks by
    // 2/8, to (1, 0.5, 2).
    EXPECT_THAT(WorldToViewPos(camera, {4, 12, 8}, 2), IsNear({1, 0.5f, 2}));

    ExtSetRotationX(camera, 90);
    // With a field of view of 90 degrees the half height at distance 5 is 5, and the 2:1 screen
    // doubles that to a half width of 10.
    const Rect view = GetViewRect(camera, 5);
    EXPECT_THAT(float3(view.min(), 0), IsNear({-10, -5, 0}));
    EXPECT_THAT(float3(view.max(), 0), IsNear({10, 5, 0}));

    const Ref<SceneObject> hill = SceneObject::Create("Hill");
    hill->AddComponent<BoxCollider>()->size = {4, 4, 4};
    float3 point(7);
    // The box is in the way but not on the terrain layer. A miss also resets the point, so the 7
    // does not survive.
    EXPECT_FALSE(RaycastTerrain(camera, {100, 50}, point));
    EXPECT_EQ(point, float3(0));
    hill->SetLayer(LayerUtil::Layer_Terrain);
    EXPECT_TRUE(RaycastTerrain(camera, {100, 50}, point));
    EXPECT_THAT(point, IsNear({0, 2, 0}));
    // The given height does not matter: the answer is the top of the box at 2, or 0 where there is
    // no terrain, as at x = 9 beside a box that ends at 2.
    EXPECT_THAT(ExtRaycastTerrain({1, -50, 1}), IsNear({1, 2, 1}));
    EXPECT_THAT(ExtRaycastTerrain({9, -50, 1}), IsNear({9, 0, 1}));
}

TEST_F(SceneHelpers, ScaleAndOffsetGoOnlyToATextureThatTheMaterialHas) {
    const AssetRef<Material> material = MakeAsset<Material>(Shader::Find("Unlit/Opaque"));
    ExtSetScaleOffset(material, "_MainTex", {1, 2, 3, 4});
    // The material has no such texture, so this is ignored, and reading its scale gives the plain
    // 1.
    ExtSetScaleOffset(material, "_Other", {5, 6, 7, 8});
    EXPECT_EQ(material->GetTextureScale("_MainTex"), float2(1, 2));
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), float2(3, 4));
    EXPECT_EQ(material->GetTextureScale("_Other"), float2(1));
}

TEST(Util, ReadsVectorsAndRefusesBadOnes) {
    // Brackets and blanks are optional, and a missing third number counts as 0, but a missing
    // second one is an error.
    EXPECT_EQ(Util::VectorParse("(1, -2.5, 3)"), float3(1, -2.5f, 3));
    EXPECT_EQ(Util::VectorParse("1,2"), float3(1, 2, 0));
    EXPECT_THROW(Util::VectorParse("1"), IndexOutOfRangeError);
    EXPECT_THROW(Util::VectorParse("1,x"), FormatError);
}

TEST(Util, WritesColoursAndMeasuresText) {
    // Channels are rounded to the nearest step: 0.5 x 255 is 127.5 and gives 80, and 0.04 x 255 is
    // 10.2 and gives 0A. Alpha comes last.
    EXPECT_EQ(Util::ColorToString({1, 0.5f, 0.04f, 0}), "FF800A00");
    // Letters count one and the Chinese character two, so the length measures width and not
    // characters or bytes.
    EXPECT_EQ(GetCustomLength("ab中"), 4);
    EXPECT_EQ(GetCustomLength("😀"), 4);
}

TEST(Util, TurnsTimeStampsIntoLocalDates) {
    // Fixes the zone at UTC+8, so the dates do not depend on the machine. 86,400 seconds are one
    // day, which gives 2 January at 8:00. A stamp just before 1970 has to fall back to 7:59:59 and
    // not be cut to 8:00:00.
    WallClock::SetLocalOffset(std::chrono::hours(8));
    EXPECT_EQ(Util::UnixToDateTime(86'400, 1), (DateTime{1970, 1, 2, 8, 0, 0}));
    EXPECT_EQ(Util::UnixToDateTime(-1, 0), (DateTime{1970, 1, 1, 7, 59, 59}));
    EXPECT_THROW(Util::UnixToDateTime(INT64_MAX, 1), ArgumentOutOfRangeError);
}

} // namespace
} // namespace orrin::test
