#pragma once

#include <array>

#include "engine/math/Bounds.h"

namespace orrin::BoundsUtil {

/// The box around four world corners in another space; flat at z = 0 unless `is3D`.
inline Bounds InternalGetBounds(const std::array<float3, 4>& corners, const float4x4& targetWorldToLocalMatrix,
                                bool is3D = false) {
    const float3 keptAxes{1, 1, is3D ? 1 : 0};
    float3 min(k_MaxFloat);
    float3 max(-k_MaxFloat);
    for (const float3 corner : corners) {
        const float3 point = TransformPoint(targetWorldToLocalMatrix, corner) * keptAxes;
        min = Min(min, point);
        max = Max(max, point);
    }
    return Bounds::FromMinMax(min, max);
}

} // namespace orrin::BoundsUtil
