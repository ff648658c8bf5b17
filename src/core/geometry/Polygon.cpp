/*
 * Keeps the points of a polygon with ground bounds worked out once in the constructor, and tests
 * points and segments against it. Containment sends a ray from the point through the centre of the
 * bounds and counts the edges it crosses. Edge tests are left to `Collision2DUtil`, after each
 * point is reduced to x and z.
 */
#include "core/geometry/Polygon.h"

#include "core/geometry/Collision2D.h"

namespace orrin {
namespace {

constexpr float k_CenterTolerance = 0.01f;

} // namespace

Polygon::Polygon(std::span<const float3> points) : m_Points(points.begin(), points.end()) {
    // Starts inside out, so that the first point sets both corners.
    float2 min(k_MaxFloat);
    float2 max(-k_MaxFloat);
    for (const float3 point : points) {
        min = Min(min, XZ(point));
        max = Max(max, XZ(point));
    }
    MinPos = FromXZ(min);
    MaxPos = FromXZ(max);
    CenterPos = FromXZ((min + max) * 0.5f);
    OutterRange = Distance(max, min);
}

float3 Polygon::GetEndPoint(float3 point) const {
    const float3 toCenter = FromXZ(XZ(CenterPos) - XZ(point));
    const float distance = Length(toCenter);
    // Going a whole diagonal past the centre is enough to leave the bounds. Close to the centre
    // there is no usable direction, so a fixed one is taken.
    return point + (distance < k_CenterTolerance ? k_Forward : toCenter / distance) * (distance + OutterRange);
}

bool Polygon::ContainsPoint(float3 point) const {
    if ((point.x < MinPos.x && point.z < MinPos.z) || (point.x > MaxPos.x && point.z > MaxPos.z)) {
        return false;
    }
    const float2 toCenter = XZ(CenterPos) - XZ(point);
    if (Length(toCenter) < k_CenterTolerance) {
        return true;
    }
    bool isInside = false;
    // `previous` starts at the last point, which brings in the closing edge. Without points it
    // wraps round, but the loop ends before using it.
    for (size_t i = 0, previous = m_Points.size() - 1; i < m_Points.size(); previous = i++) {
        // Each crossing flips the answer, so an odd count means inside.
        isInside ^= Collision2DUtil::IsRayLineIntersect(XZ(point), toCenter, {XZ(m_Points[previous]), XZ(m_Points[i])});
    }
    return isInside;
}

bool Polygon::IsIntersect(float3 p11, float3 p12, float3 p21, float3 p22) {
    return Collision2DUtil::IsLineLineIntersect({XZ(p11), XZ(p12)}, {XZ(p21), XZ(p22)});
}

bool Polygon::LineIntersect(float3 lineStart, float3 lineEnd, std::span<const float3> points) {
    for (size_t i = 1; i < points.size(); ++i) {
        if (IsIntersect(lineStart, lineEnd, points[i - 1], points[i])) {
            return true;
        }
    }
    return false;
}

} // namespace orrin
