/*
 * Checks the shape tests and the path movement against values that can be worked out by hand. Many
 * cases sit exactly on a boundary or a hundredth beyond it, so they fix whether touching counts.
 * The flat helpers take two-dimensional points, while the polygon works on x and z and ignores the
 * height. `PathMoveUtil` passes its state through the caller's position, rotation and index, which
 * therefore have to be kept between steps.
 */
#include "core/geometry/BoundsBox.h"
#include "core/geometry/Collision2D.h"
#include "core/geometry/PathMoveUtil.h"
#include "core/geometry/Polygon.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using namespace Collision2DUtil;

TEST(Geometry, TouchingCountsForBoxesAndSpheres) {
    const BoundsBox box({-1, -1, -1}, {1, 1, 1});
    EXPECT_TRUE(box.Contains(box));
    EXPECT_TRUE(box.Contains(BoundsSphere({}, 1.0f)));
    EXPECT_FALSE(box.Contains(BoundsSphere({0, -0.01f, 0}, 1.0f)));
    // The sphere is compared axis by axis: its centre is 1 away from the box on each axis, which
    // is within the radius, though the corner itself is about 1.73 away.
    EXPECT_TRUE(box.Intersects(BoundsSphere({2, 2, 2}, 1.0f)));
    EXPECT_FALSE(box.Intersects(BoundsSphere({0, 0, -2.01f}, 1.0f)));

    const BoundsSphere sphere({5, 0.2f, 0}, 0.5f);
    // The centres are 1 apart, the sum of both radii, so touching counts. Containment between
    // spheres is strict, so a sphere does not contain itself.
    EXPECT_TRUE(sphere.Intersects(sphere + float3(1, 0, 0)));
    EXPECT_FALSE(sphere.Contains(sphere));
    float t = 0;
    EXPECT_TRUE(sphere.Intersects({}, {1, 0, 0}, 1, t));
    // The distance is that of the point nearest the centre, 5, and not of the entry into the
    // sphere at about 4.54.
    EXPECT_EQ(t, 5);

    // The ray holds the inverse of its direction: (1 - 3) * -0.25 gives 0.5. With -1 the face is
    // reached at 2, past the end of the ray at 1.
    EXPECT_TRUE(box.Intersects(Ray{{3, 0, 0}, {-0.25f, k_Infinity, k_Infinity}}, t));
    EXPECT_EQ(t, 0.5f);
    EXPECT_FALSE(box.Intersects(Ray{{3, 0, 0}, {-1, k_Infinity, k_Infinity}}, t));
}

TEST(Geometry, ATransformedBoxEnclosesTheTurnedOne) {
    // The scale flips y to -4..0. The quarter turn maps z to x, giving 0..6 and after the move
    // 10..16, and maps x to -z, giving -2..0.
    const BoundsBox box = BoundsBox::Transform(TRS({10, 0, 0}, FromEuler({0, 90, 0}), {1, -1, 1}), {{}, {2, 4, 6}});
    EXPECT_THAT(box.min(), IsNear({10, -4, -2}));
    EXPECT_THAT(box.max(), IsNear({16, 0, 0}));
}

TEST(Geometry, APolygonCountsARayThroughAVertexOnce) {
    // An L. The points on its diagonals send their rays straight through corners.
    const std::vector<float3> points = {{0, 0, 0}, {4, 0, 0}, {4, 0, 1}, {1, 0, 1}, {1, 0, 4}, {0, 0, 4}};
    const Polygon polygon(points);
    // Starting at -0.75 in steps of 0.5 keeps each sample a quarter off the nearest side, so no
    // expectation depends on a point lying on the outline.
    for (float x = -0.75f; x < 5; x += 0.5f) {
        for (float z = -0.75f; z < 5; z += 0.5f) {
            const bool expected = x > 0 && z > 0 && x < 4 && z < 4 && (x < 1 || z < 1);
            EXPECT_EQ(polygon.ContainsPoint({x, 9, z}), expected) << x << ", " << z;
        }
    }
    EXPECT_TRUE(polygon.ContainsPoint({2.005f, 0, 2}));
    EXPECT_FALSE(Polygon().ContainsPoint({}));
    EXPECT_TRUE(polygon.LineIntersect({2, 0, -1}, {2, 0, 0.5f}));
    EXPECT_FALSE(polygon.LineIntersect({-1, 0, 2}, {0.5f, 0, 2}));
}

TEST(Geometry, SegmentsCrossOnlyStrictly) {
    EXPECT_TRUE(IsLineLineIntersect({{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}));
    EXPECT_TRUE(IsLineLineIntersect({{0, 1}, {2, 1}}, {{1, 0}, {1, 2}}));
    // Sharing an end point is no crossing, and neither is overlapping on the same line.
    EXPECT_FALSE(IsLineLineIntersect({{0, 0}, {1, 0}}, {{1, 0}, {2, 1}}));
    EXPECT_FALSE(IsLineLineIntersect({{0, 0}, {2, 2}}, {{1, 1}, {3, 3}}));

    const Line2D line{{0, 0}, {1, 0}};
    EXPECT_EQ(GetPointLineEvaluate(line, {0, 1}), LinePointEvaluate::LeftOfLine);
    // The point lies beyond the end of the segment, so the line is treated as endless.
    EXPECT_EQ(GetPointLineEvaluate(line, {7, 0}), LinePointEvaluate::InLine);
    EXPECT_EQ(GetPointLineEvaluate(line, {0, -1}), LinePointEvaluate::RightOfLine);
}

TEST(Geometry, CirclesMeetTheOtherShapes) {
    // The angle is measured to each side of the direction, so this fan opens 45 degrees both ways.
    const FanSector2D fan{{1, 1}, 10, k_Pi / 4, {0, 1}};
    EXPECT_TRUE(IsFanCircleIntersect(fan, {{1, 11.5f}, 1}));
    // Relative to the apex the centre is (-6, 5), about 0.71 from the side, which is less than the
    // radius. At (-7, 5) it is about 1.41 and misses.
    EXPECT_TRUE(IsFanCircleIntersect(fan, {{-5, 6}, 1})) << "on the side, far from the apex";
    EXPECT_FALSE(IsFanCircleIntersect(fan, {{-6, 6}, 1}));

    // The position is the middle of the near edge, not the centre: the rectangle covers x from -1
    // to 1 and y from 0 to 4.
    const Rectangle2D rectangle{{0, 0}, {2, 4}, {0, 1}};
    EXPECT_TRUE(IsRectangleCircleIntersect(rectangle, {{1.4f, 3.9f}, 0.5f}));
    EXPECT_FALSE(IsRectangleCircleIntersect(rectangle, {{1.6f, 4.6f}, 0.5f}));

    EXPECT_TRUE(IsLineCircleIntersect({{3, 0}, 1}, {{0, 0}, {2, 0}}));
    // A segment without length answers false, even at the circle's centre.
    EXPECT_FALSE(IsLineCircleIntersect({{0, 0}, 1}, {{0, 0}, {0, 0}}));
}

TEST(PathMove, AStepPassesPointsAndFacesItsLastSegment) {
    const std::vector<float3> path = {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    float3 position{};
    quaternion rotation = FromEuler({0, 45, 0});
    int index = 0;

    // The step of 15 uses 10 on the first segment, passes the doubled point at no cost and spends
    // 5 on the last. The rotation comes from that last segment.
    EXPECT_FALSE(PathMoveUtil::MoveWithPath(position, rotation, index, path, 15));
    EXPECT_EQ(position, float3(10, 0, 5));
    EXPECT_EQ(index, 3);
    EXPECT_THAT(rotation * k_Forward, IsNear(k_Forward));
    // From x = 4 it is 6 to point 1, 0 to its double and 10 to the end.
    EXPECT_EQ(PathMoveUtil::GetLeftLegth(path, 1, {4, 0, 0}), 16);
    EXPECT_THROW(PathMoveUtil::GetLeftLegth(path, -1, {}), IndexOutOfRangeError);

    // The first step has only 5 left and stops at the end; the second starts there and must stay
    // put.
    for (int step = 0; step < 2; ++step) {
        EXPECT_TRUE(PathMoveUtil::MoveWithPath(position, rotation, index, path, 15));
        EXPECT_EQ(position, path.back());
    }
}

TEST(PathMove, ALimitedTurnTakesTheShortWay) {
    const quaternion target = FromEuler({20, 10, 0});
    // From 350 to 10 degrees the short way leads up through 360, so a limit of 5 gives 355. A
    // limited turn changes only the heading and leaves the target's pitch of 20 out.
    EXPECT_THAT(ToEuler(PathMoveUtil::FromTo(FromEuler({0, 350, 0}), target, 5)), IsNear({0, 355, 0}, 1e-2f));
    // The gap of 20 is within the limit, so the target is returned exactly, pitch included.
    EXPECT_EQ(PathMoveUtil::FromTo(FromEuler({0, 350, 0}), target, 25), target);
}

} // namespace
} // namespace orrin::test
