#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin {

/// A sphere for culling and placement. Touching counts in its tests.
struct BoundsSphere {
    static void Describe(TypeBuilder<BoundsSphere>& type);

    BoundsSphere() = default;
    BoundsSphere(float3 sphereCenter, float sphereRadius) : center(sphereCenter), radius(sphereRadius) {}
    /// Around the box with these corners.
    BoundsSphere(float3 min, float3 max) : center((min + max) * 0.5f), radius(Distance(min, center)) {}

    bool Intersects(const BoundsSphere& other) const {
        const float reach = other.radius + radius;
        return DistanceSquared(other.center, center) <= reach * reach;
    }

    /// Tests the whole line through the segment from `start` to `start + dir * length`. `t` is where the line comes
    /// nearest, from 0 to 1 along the segment, so a caller that wants the segment alone checks it too.
    bool Intersects(float3 start, float3 dir, float length, float& t) const {
        const float3 segment = dir * length;
        const float3 toCenter = center - start;
        t = Dot(toCenter, segment) / Dot(segment, segment);
        return Contains(start) || Contains(start + segment) || LengthSquared(toCenter - segment * t) <= radius * radius;
    }

    /// A sphere never contains one of its own size.
    bool Contains(const BoundsSphere& other) const {
        const float room = radius - other.radius;
        return room > 0 && DistanceSquared(center, other.center) <= room * room;
    }

    bool Contains(float3 point) const { return DistanceSquared(point, center) <= radius * radius; }

    /// About the origin, so the centre moves too.
    BoundsSphere Scale(float factor) const { return {center * factor, radius * factor}; }

    BoundsSphere operator+(float3 offset) const { return {center + offset, radius}; }
    BoundsSphere operator-(float3 offset) const { return {center - offset, radius}; }
    bool operator==(const BoundsSphere&) const = default;

    float3 center{};
    float radius = 0;
};

} // namespace orrin
