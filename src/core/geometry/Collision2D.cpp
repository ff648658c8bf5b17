/*
 * Tests plane shapes against each other with signs of cross products and with distances to the
 * nearest point. The box tests build on one another: a rectangle becomes an oriented box, the
 * oriented box moves the circle into its own frame, and the axis-aligned test decides there.
 * Nothing is stored between calls, so they need no order.
 */
#include "core/geometry/Collision2D.h"

namespace orrin::Collision2DUtil {
namespace {

// Compared with a value that is distance times segment length, so the band narrows as the segment
// grows: at length 10 it reaches only 1e-6 to each side.
constexpr float k_OnLineTolerance = 1e-5f;

/// (cos, sin), taken in double precision so that every platform rounds to the same floats.
float2 DirectionAt(double radians) {
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

bool RangesOverlap(const Line2D& a, const Line2D& b) {
    return glm::all(glm::lessThan(Min(a.v1, a.v2), Max(b.v1, b.v2))) &&
           glm::all(glm::lessThan(Min(b.v1, b.v2), Max(a.v1, a.v2)));
}

} // namespace

float GetPointLineEvaluateValue(const Line2D& line, float2 point) {
    const auto& [v1, v2] = line;
    // For `v1` (0, 0), `v2` (0, 2) and the point (3, 1) this gives 6, which is the distance 3
    // times the length 2.
    return (v2.y - v1.y) * point.x + (v1.x - v2.x) * point.y + Cross(v2, v1);
}

LinePointEvaluate GetPointLineEvaluate(const Line2D& line, float2 point) {
    const float value = GetPointLineEvaluateValue(line, point);
    if (std::abs(value) <= k_OnLineTolerance) {
        return LinePointEvaluate::InLine;
    }
    return value < 0 ? LinePointEvaluate::LeftOfLine : LinePointEvaluate::RightOfLine;
}

float GetPointDistanceOfLine(const Line2D& line, float2 point) {
    const float2 along = line.v2 - line.v1;
    const float t = Clamp01(Dot(point - line.v1, along) / Dot(along, along));
    return Distance(point, line.v1 + along * t);
}

bool IsLineLineIntersect(const Line2D& line1, const Line2D& line2) {
    const float2 along1 = line1.v2 - line1.v1;
    const float2 along2 = line2.v2 - line2.v1;
    // Each segment must have its ends on opposite sides of the other, which makes the product
    // negative. An end exactly on the other's line makes it 0, and that is no crossing.
    return RangesOverlap(line1, line2) && Cross(line2.v2 - line1.v1, along2) * Cross(line2.v2 - line1.v2, along2) < 0 &&
           Cross(along1, line2.v1 - line1.v1) * Cross(along1, line2.v2 - line1.v1) < 0;
}

bool IsRayLineIntersect(float2 origin, float2 direction, const Line2D& line) {
    const float2 start = line.v1 - origin;
    const float2 end = line.v2 - origin;
    const bool endsOnLeft = Cross(direction, end) > 0;
    if (endsOnLeft == (Cross(direction, start) > 0)) {
        return false;
    }
    // The ends now lie on different sides of the ray's line, and this sign tells whether the
    // crossing is ahead of the origin or behind it. For direction (1, 0), the segment from (2, -1)
    // to (2, 1) gives 4, a hit; from (-2, -1) to (-2, 1) it gives -4, a miss.
    return endsOnLeft ? Cross(start, end) > 0 : Cross(start, end) < 0;
}

bool IsCircleIntersect(const Circle2D& c1, const Circle2D& c2) {
    return Distance(c2.center, c1.center) <= c1.radius + c2.radius;
}

bool IsLineCircleIntersect(const Circle2D& circle, const Line2D& line) {
    const float length = Distance(line.v2, line.v1);
    const float2 direction = (line.v2 - line.v1) / length;
    const float along = Dot(circle.center - line.v1, direction);
    const float2 nearest = along <= 0 ? line.v1 : along >= length ? line.v2 : line.v1 + direction * along;
    return DistanceSquared(nearest, circle.center) <= circle.radius * circle.radius;
}

bool IsFanCircleIntersect(const FanSector2D& fan, const Circle2D& circle) {
    const float2 offset = circle.center - fan.center;
    const float distance = Length(offset);
    if (distance > circle.radius + fan.radius) {
        return false;
    }
    // In the fan's own frame, and folded onto one side of its axis, only one edge is left to test.
    const float2 local(Dot(offset, fan.dir), std::abs(Cross(fan.dir, offset)));
    const float2 edge = DirectionAt(fan.theta);
    // `edge.x` is the cosine of the half angle, so the first test asks whether the circle's centre
    // lies within the opening, without an arc cosine. With a half angle of 60 degrees and a
    // distance of 4, `local.x` must exceed 2. Otherwise the nearest part of the fan is its
    // straight edge.
    return local.x > distance * edge.x || GetPointDistanceOfLine({{}, edge * fan.radius}, local) <= circle.radius;
}

bool IsAabbCircleIntersect(const AABBBox2D& box, const Circle2D& circle) {
    // How far the centre lies beyond the box on each axis, 0 within its span. A box of size 4 at
    // the origin and a centre at (5, 1) give (3, 0).
    const float2 outside = glm::max(glm::abs(circle.center - box.center) - box.size * 0.5f, 0.0f);
    return LengthSquared(outside) <= circle.radius * circle.radius;
}

bool IsObbCircleIntersect(const OBBBox2D& obb, const Circle2D& circle) {
    const float2 offset = circle.center - obb.center;
    const float2 local(Dot(offset, obb.rightDir), Cross(obb.rightDir, offset));
    return IsAabbCircleIntersect({{}, obb.size}, {local, circle.radius});
}

bool IsRectangleCircleIntersect(const Rectangle2D& rectangle, const Circle2D& circle) {
    return IsObbCircleIntersect(RectangleToOBB(rectangle), circle);
}

OBBBox2D RectangleToOBB(const Rectangle2D& rectangle) {
    // The heading is measured from the y axis towards x, so the sine is the x component and
    // `turned` has to be swapped below. Forward (0, 1) has heading 0 and yields the right
    // direction (1, 0).
    const auto heading = static_cast<float>(std::atan2(double{rectangle.forward.x}, double{rectangle.forward.y}));
    const float2 turned = DirectionAt(heading + k_Pi / 2);
    return {rectangle.zeroPoint + rectangle.forward * (rectangle.size.y * 0.5f), rectangle.size, {turned.y, turned.x}};
}

} // namespace orrin::Collision2DUtil
