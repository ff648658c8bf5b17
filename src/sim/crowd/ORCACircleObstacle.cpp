/*
 * Walks a spoke around the object's up axis in equal steps and collects the world-space xz
 * position of its tip at each.
 */
#include "sim/crowd/ORCACircleObstacle.h"

#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"

namespace orrin::ORCA {

void ORCACircleObstacle::Describe(TypeBuilder<ORCACircleObstacle>& type) {
    type.Base<ORCAObstacleMonoBase>()
        .Field("m_Radius", &ORCACircleObstacle::m_Radius)
        .Field("m_VertexCount", &ORCACircleObstacle::m_VertexCount);
}

std::span<const float2> ORCACircleObstacle::GetPolygonVertices() {
    const Transform& pose = *transform();
    // Six vertices give steps of -60 degrees. With a count of zero or less the loop never runs, so
    // the result is empty.
    const quaternion step = AngleAxis(-360.0f / static_cast<float>(m_VertexCount), pose.up());
    float3 spoke = m_Radius * pose.forward();
    m_VerticesList.clear();
    for (int32_t i = 0; i < m_VertexCount; ++i, spoke = step * spoke) {
        m_VerticesList.push_back(XZ(pose.LocalToWorld(spoke)));
    }
    return m_VerticesList;
}

} // namespace orrin::ORCA
