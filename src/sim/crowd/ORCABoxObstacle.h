#pragma once

#include "engine/math/Matrix.h"
#include "sim/crowd/ORCAObstacleMonoBase.h"

namespace orrin::ORCA {

/// A rectangle in the object's own x and z.
class ORCABoxObstacle : public ORCAObstacleMonoBase {
public:
    static void Describe(TypeBuilder<ORCABoxObstacle>& type);

    std::span<const float2> GetPolygonVertices() override;

    float2 size{1, 1};
    float2 center{};

private:
    void ApplyPoint(int index, float2 localPos, const float4x4& localToWorld);

    std::array<float2, 4> m_BoxPolygons{};
};

} // namespace orrin::ORCA
