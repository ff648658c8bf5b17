/*
 * Turns a centre and size into four world-space corners on the xz plane, recomputed from the
 * object's current transform at each request.
 */
#include "sim/crowd/ORCABoxObstacle.h"

#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"

namespace orrin::ORCA {

void ORCABoxObstacle::Describe(TypeBuilder<ORCABoxObstacle>& type) {
    type.Base<ORCAObstacleMonoBase>().Field("size", &ORCABoxObstacle::size).Field("center", &ORCABoxObstacle::center);
}

std::span<const float2> ORCABoxObstacle::GetPolygonVertices() {
    // The order is counter-clockwise with x right and z up; one negative size component reverses
    // it. Size (2, 4) and centre (1, 0) put the first at (2, -2).
    constexpr float2 k_Corners[] = {{0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}};
    for (int i = 0; i < std::ssize(k_Corners); ++i) {
        ApplyPoint(i, center + size * k_Corners[i], transform()->localToWorldMatrix());
    }
    return m_BoxPolygons;
}

void ORCABoxObstacle::ApplyPoint(int index, float2 localPos, const float4x4& localToWorld) {
    m_BoxPolygons[index] = XZ(TransformPoint(localToWorld, FromXZ(localPos)));
}

} // namespace orrin::ORCA
