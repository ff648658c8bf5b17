#pragma once

#include "engine/math/Matrix.h"

namespace orrin::engine {

/// A box along the axes. Its faces belong to it.
struct Bounds {
    float3 center{};
    /// Half the size.
    float3 extents{};

    static Bounds FromMinMax(float3 min, float3 max) {
        const float3 half = (max - min) * 0.5f;
        return {min + half, half};
    }

    float3 min() const { return center - extents; }
    float3 max() const { return center + extents; }
    float3 size() const { return extents * 2.0f; }

    /// Grows to hold the other too.
    void Merge(const Bounds& other) { *this = FromMinMax(Min(min(), other.min()), Max(max(), other.max())); }
    void Merge(float3 point) { Merge(Bounds{point}); }

    /// Boxes that only touch do overlap.
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min(), other.max())) && glm::all(glm::lessThanEqual(other.min(), max()));
    }
    bool Contains(float3 point) const { return Overlaps(Bounds{point}); }

    bool operator==(const Bounds&) const = default;
};

/// The smallest box around the transformed one.
inline Bounds TransformBounds(const float4x4& matrix, const Bounds& bounds) {
    const float4 extents = glm::abs(matrix[0]) * bounds.extents.x + glm::abs(matrix[1]) * bounds.extents.y +
                           glm::abs(matrix[2]) * bounds.extents.z;
    return {TransformPoint(matrix, bounds.center), float3(extents)};
}

} // namespace orrin::engine
