#pragma once

#include "sim/crowd/ORCAObstacleMonoBase.h"

namespace orrin::ORCA {

/// A regular polygon around the object. The object's rotation turns it twice over.
class ORCACircleObstacle : public ORCAObstacleMonoBase {
public:
    static void Describe(TypeBuilder<ORCACircleObstacle>& type);

    std::span<const float2> GetPolygonVertices() override;

    float m_Radius = 0.5f;
    int32_t m_VertexCount = 6;

private:
    std::vector<float2> m_VerticesList;
};

} // namespace orrin::ORCA
