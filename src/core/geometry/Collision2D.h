#pragma once

#include "engine/math/Vector.h"

namespace orrin {

/// Shapes in a plane. Directions are unit vectors.
inline namespace Collision2D {

struct Circle2D {
    float2 center{};
    float radius = 0;
};

/// A segment.
struct Line2D {
    float2 v1{};
    float2 v2{};
};

struct FanSector2D {
    /// The apex.
    float2 center{};
    float radius = 0;
    /// Half the opening angle, in radians.
    float theta = 0;
    float2 dir{};
};

struct Rectangle2D {
    /// The middle of the rear edge.
    float2 zeroPoint{};
    /// The width across `forward`, and the length along it.
    float2 size{};
    float2 forward{};
};

struct AABBBox2D {
    float2 center{};
    float2 size{};
};

struct OBBBox2D {
    float2 center{};
    /// Along `rightDir`, and across it.
    float2 size{};
    float2 rightDir{};
};

enum class LinePointEvaluate { LeftOfLine, InLine, RightOfLine };

} // namespace Collision2D

/// Intersection tests, for any thread. Touching a circle counts; a segment without length gives NaN or false.
namespace Collision2DUtil {

/// 0 on the line, positive to the right of the direction from `v1` to `v2`, negative to its left.
float GetPointLineEvaluateValue(const Line2D& line, float2 point);
LinePointEvaluate GetPointLineEvaluate(const Line2D& line, float2 point);
/// To the nearest point of the segment.
float GetPointDistanceOfLine(const Line2D& line, float2 point);

/// Strict: touching, meeting at an end and lying on one line are no crossing.
bool IsLineLineIntersect(const Line2D& line1, const Line2D& line2);

/// For counting a polygon's crossings. An end on the ray's line counts as lying to its right, so a ray through a vertex
/// crosses one of the two edges there, and a ray that grazes one crosses both or neither.
bool IsRayLineIntersect(float2 origin, float2 direction, const Line2D& line);

bool IsCircleIntersect(const Circle2D& c1, const Circle2D& c2);
bool IsLineCircleIntersect(const Circle2D& circle, const Line2D& line);
bool IsFanCircleIntersect(const FanSector2D& fan, const Circle2D& circle);
bool IsAabbCircleIntersect(const AABBBox2D& box, const Circle2D& circle);
bool IsObbCircleIntersect(const OBBBox2D& obb, const Circle2D& circle);
bool IsRectangleCircleIntersect(const Rectangle2D& rectangle, const Circle2D& circle);

OBBBox2D RectangleToOBB(const Rectangle2D& rectangle);

} // namespace Collision2DUtil

} // namespace orrin
