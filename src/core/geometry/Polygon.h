#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace orrin {

/// A closed polygon on the ground: only x and z of its points count. It may be concave.
class Polygon {
public:
    explicit Polygon(std::span<const float3> points = {});

    float3 GetMinPos() const { return MinPos; }
    float3 GetMaxPos() const { return MaxPos; }

    /// A point beyond the far side of the bounds, seen from `point` through the centre.
    float3 GetEndPoint(float3 point) const;

    /// By counting crossings. Whatever lies within 0.01 of `CenterPos` is inside.
    bool ContainsPoint(float3 point) const;

    /// Whether two segments cross; touching does not count.
    static bool IsIntersect(float3 p11, float3 p12, float3 p21, float3 p22);

    /// Whether a segment crosses the open line through `points`: there is no edge from the last back to the first.
    static bool LineIntersect(float3 lineStart, float3 lineEnd, std::span<const float3> points);
    bool LineIntersect(float3 lineStart, float3 lineEnd) const { return LineIntersect(lineStart, lineEnd, m_Points); }

    /// The bounding rectangle, at height 0.
    float3 MinPos{};
    float3 MaxPos{};
    float3 CenterPos{};
    /// The rectangle's whole diagonal.
    float OutterRange = 0;

private:
    std::vector<float3> m_Points;
};

} // namespace orrin
