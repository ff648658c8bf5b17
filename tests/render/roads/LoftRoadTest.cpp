/*
 * Builds roads from splines and checks their mesh by vertex count and position, then tests the
 * walk along a closed Spline by itself. Vertices come in pairs across the road, left before right,
 * with a pair at both ends of a segment.
 */
#include "engine/base/app/Application.h"
#include "engine/gfx/renderers/MeshRenderer.h"
#include "engine/gfx/resources/Mesh.h"
#include "render/roads/LoftRoadBehaviour.h"
#include "support/FrameworkTest.h"

namespace orrin::test {
namespace {

/// A scene that plays without the framework's entry object.
class LoftRoadTest : public EngineTest {
protected:
    LoftRoadTest() { RegisterFrameworkTypes(); }

    static Ref<LoftRoadBehaviour> MakeRoad() {
        return ParseTemplate(R"({"components": [
            {"$type": "SplineContainer", "splines": [{"knots": [{"position": [0, 0, 0]}, {"position": [2.5, 0, 0]}]}]},
            {"$type": "LoftRoadBehaviour", "m_SegmentsPerMeter": 2,
             "m_Widths": [{"keys": [{"t": 0, "value": 0}, {"t": 1, "value": 5}]}]}]})")
            ->root()
            ->Clone()
            ->GetComponent<LoftRoadBehaviour>();
    }
};

TEST_F(LoftRoadTest, RoadFollowsItsSplinesAndWidths) {
    const Ref<LoftRoadBehaviour> road = MakeRoad();
    // 2.5 units at 2 segments a unit make 5 segments, so 6 pairs and 30 indices. The width runs
    // from 0 to 5 and counts to each side: at x = 1 it is 2, and at the start 0.001 is used for 0.
    const AssetRef<Mesh> mesh = road->GetComponent<MeshFilter>()->sharedMesh;
    ASSERT_EQ(mesh->vertexCount(), 12);
    EXPECT_EQ(mesh->indexCount(), 30U);
    EXPECT_THAT(mesh->positions()[0], IsNear({0, 0, 0.001f}));
    EXPECT_THAT(mesh->positions()[5], IsNear({1, 0, -2}, 0.01f));
    EXPECT_THAT(mesh->positions()[11], IsNear({2.5f, 0, -5}));

    // A length of 1 adds 2 segments with 6 vertices, whose indices begin after the first road's
    // 12. Without widths of its own this road reaches 1 to each side.
    road->Container()->Add(Spline({{{0, 0, 0}}, {{0, 0, 1}}}));
    ASSERT_EQ(mesh->vertexCount(), 18);
    EXPECT_THAT(mesh->positions()[17], IsNear({1, 0, 1}));
    EXPECT_EQ(mesh->triangles()[30], 14U);
    // The first spline's widths go with it; read for the one that is left, they would put its last
    // vertex at x = 5.
    road->Container()->RemoveAt(0);
    EXPECT_THAT(mesh->positions()[5], IsNear({1, 0, 1}));
    // Adding and removing a spline lofts at once, a moved knot some frames later. A length of 2
    // then gives 4 segments and 10 vertices.
    road->Container()->splines()[0].SetKnot(1, {{0, 0, 2}});
    EXPECT_EQ(mesh->vertexCount(), 6);
    RunFrames(2);
    EXPECT_EQ(mesh->vertexCount(), 10);

    road->SetEnabled(false);
    RunFrames();
    EXPECT_FALSE(mesh);
}

TEST_F(LoftRoadTest, NothingIsLoftedWithoutAContainerOrInTheRunningGame) {
    SceneObject::Create()->AddComponent<LoftRoadBehaviour>();
    EXPECT_EQ(console.TakeErrors().size(), 1U);
    SceneObject::Create()->AddComponent<Main>();
    EXPECT_FALSE(MakeRoad()->GetComponent<MeshFilter>()->sharedMesh);
    // A tool that has the entry object in its scene, but does not play it.
    Application::SetPlaying(false);
    EXPECT_TRUE(MakeRoad()->GetComponent<MeshFilter>()->sharedMesh);
}

TEST(Spline, ClosedCurveIsWalkedByDistance) {
    constexpr float k_CircleHandle = 0.5523f;
    std::vector<SplineKnot> knots;
    for (int i = 0; i < 4; ++i) {
        const quaternion turn = FromEuler({0, 90 * i, 0});
        knots.push_back({turn * k_Forward, turn * k_Right * -k_CircleHandle, turn * k_Right * k_CircleHandle});
    }
    const Spline circle(knots, true);
    EXPECT_NEAR(circle.length(), 2 * k_Pi, 0.01f);
    EXPECT_THAT(circle.Evaluate(7.0f / 8).position, IsNear(FromEuler({0, -45, 0}) * k_Forward, 0.001f));
    // The distance is a straight line: from 180 degrees back to 120 the chord is 2 * sin(30
    // degrees) = 1, while 1 along the arc would end near 123.
    EXPECT_THAT(circle.PointAtLinearDistance(0.5f, -1), IsNear(FromEuler({0, 120, 0}) * k_Forward, 0.001f));
}

} // namespace
} // namespace orrin::test
