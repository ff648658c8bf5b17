/*
 * Answers containment and overlap queries for a box kept as centre and half size, and carries such
 * a box through a matrix. The queries work on corners rebuilt by `min()` and `max()`, one axis at
 * a time. The segment test gets its entry and exit corners from `GetNPVertex`, and `Transform`
 * gets its new half size from `RotateExtents`.
 */
#include "core/geometry/BoundsBox.h"

#include "engine/scene/types/Describe.h"

namespace orrin {

void BoundsBox::Describe(TypeBuilder<BoundsBox>& type) {
    type.Field("m_Center", &BoundsBox::m_Center).Field("m_Extents", &BoundsBox::m_Extents);
}

bool BoundsBox::Contains(float3 point) const {
    return glm::all(glm::lessThanEqual(min(), point)) && glm::all(glm::lessThanEqual(point, max()));
}

bool BoundsBox::Contains(const BoundsSphere& sphere) const {
    // On each axis, the distance from the sphere's centre to the nearer face, negative outside. In
    // a box from 0 to 10, a centre at 7 gives 3, so radius 3 still fits and 4 does not.
    const float3 toNearerFace =
        glm::mix(sphere.center - min(), max() - sphere.center, glm::greaterThan(sphere.center, m_Center));
    return !glm::any(glm::lessThan(toNearerFace, float3(sphere.radius)));
}

bool BoundsBox::Intersects(const BoundsSphere& sphere) const {
    return !glm::any(glm::lessThan(sphere.center + sphere.radius, min())) &&
           !glm::any(glm::greaterThan(sphere.center - sphere.radius, max()));
}

bool BoundsBox::Intersects(const Ray& ray, float& t) const {
    float3 nearCorner{};
    float3 farCorner{};
    GetNPVertex(ray.direction.x, ray.direction.y, ray.direction.z, nearCorner, farCorner);
    // Multiplying by the reciprocal stands for a division. A segment from x = 0 to 10 has 0.1
    // here, so faces at 2 and 4 give 0.2 and 0.4.
    const float3 entries = (nearCorner - ray.origin) * ray.direction;
    const float3 exits = (farCorner - ray.origin) * ray.direction;
    const float tNear = Max(Max(entries.x, entries.y), entries.z);
    const float tFar = Min(Min(exits.x, exits.y), exits.z);

    const bool isHit = tNear <= tFar && tNear <= 1 && tFar >= 0;
    t = isHit ? tNear : 0;
    return isHit;
}

void BoundsBox::GetNPVertex(float x, float y, float z, float3& nVertex, float3& pVertex) const {
    const glm::bvec3 isPositive(x >= 0, y >= 0, z >= 0);
    nVertex = glm::mix(max(), min(), isPositive);
    pVertex = glm::mix(min(), max(), isPositive);
}

float3 BoundsBox::RotateExtents(float3 extents, float3 m0, float3 m1, float3 m2) {
    // Absolute values keep the turned axes from cancelling out: half sizes 1 and 1, turned by 45
    // degrees, reach 0.71 + 0.71, about 1.41.
    return glm::abs(m0 * extents.x) + glm::abs(m1 * extents.y) + glm::abs(m2 * extents.z);
}

BoundsBox BoundsBox::Transform(const float4x4& transform, const BoundsBox& localBounds) {
    const float3 center = TransformPoint(transform, localBounds.m_Center);
    // Only the first three columns go in, because the translation moves the centre and must not
    // change the size.
    const float3 extents =
        RotateExtents(localBounds.m_Extents, float3(transform[0]), float3(transform[1]), float3(transform[2]));
    return {center - extents, center + extents};
}

} // namespace orrin
