#pragma once

#include <optional>

#include "engine/math/Ray.h"

namespace orrin::engine {

/// The points where `Dot(normal, point) + distance` is 0. The normal points to the inside, and is taken as given.
struct Plane {
    float3 normal{};
    float distance = 0;

    /// Normalises `normal`.
    static Plane Through(float3 point, float3 normal) {
        const float3 unit = Normalize(normal);
        return {unit, -Dot(unit, point)};
    }

    /// Negative outside.
    float DistanceTo(float3 point) const { return Dot(normal, point) + distance; }

    bool IsInside(float3 point) const { return DistanceTo(point) >= 0; }
    /// A sphere that touches the plane is not outside.
    bool IsSphereOutside(float3 center, float radius) const { return DistanceTo(center) < -radius; }

    /// How far along the ray it meets the plane; nothing when it runs parallel or points away.
    std::optional<float> Raycast(const Ray& ray) const {
        const float along = -DistanceTo(ray.origin) / Dot(normal, ray.direction);
        return std::isfinite(along) && along >= 0 ? std::optional(along) : std::nullopt;
    }
};

} // namespace orrin::engine
