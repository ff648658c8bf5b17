#pragma once

#include "core/geometry/BoundsSphere.h"
#include "engine/math/Matrix.h"
#include "engine/math/Ray.h"

namespace orrin {

/// An axis-aligned box for culling and placement. Touching counts in its tests.
struct BoundsBox {
    static void Describe(TypeBuilder<BoundsBox>& type);

    BoundsBox() = default;
    BoundsBox(float3 minPos, float3 maxPos) { Set(minPos, maxPos); }

    void Set(float3 minPos, float3 maxPos) {
        m_Center = (minPos + maxPos) * 0.5f;
        m_Extents = (maxPos - minPos) * 0.5f;
    }

    float3 min() const { return m_Center - m_Extents; }
    float3 max() const { return m_Center + m_Extents; }
    float3 size() const { return m_Extents * 2.0f; }
    float3 center() const { return m_Center; }
    /// Half the diagonal.
    float radius() const { return Length(m_Extents); }

    bool Contains(float3 point) const;
    bool Contains(const BoundsBox& other) const { return Contains(other.min()) && Contains(other.max()); }
    bool Contains(const BoundsSphere& sphere) const;

    /// Goes by the box around the sphere, so one that is near a corner counts without touching.
    bool Intersects(const BoundsSphere& sphere) const;
    /// A slab test for a segment. The ray's direction holds the reciprocals of the segment's components; `t` is where
    /// the segment enters, from 0 to 1, and is negative when it starts inside.
    bool Intersects(const Ray& ray, float& t) const;

    /// `pVertex` is the corner farthest along the direction, `nVertex` the one farthest against it.
    void GetNPVertex(float x, float y, float z, float3& nVertex, float3& pVertex) const;

    /// The extents of a box whose axes have been turned into `m0`, `m1` and `m2`.
    static float3 RotateExtents(float3 extents, float3 m0, float3 m1, float3 m2);
    /// The box around the transformed one.
    static BoundsBox Transform(const float4x4& transform, const BoundsBox& localBounds);

    BoundsBox operator+(float3 offset) const { return {min() + offset, max() + offset}; }
    BoundsBox operator-(float3 offset) const { return {min() - offset, max() - offset}; }
    bool operator==(const BoundsBox&) const = default;

    float3 m_Center{};
    /// Half the size.
    float3 m_Extents{};
};

} // namespace orrin
