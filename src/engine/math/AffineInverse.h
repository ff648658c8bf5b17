#pragma once

#include <glm/mat4x3.hpp>

#include "engine/math/Matrix.h"

namespace orrin::engine {

/// The inverse of a matrix without its bottom row, at a fraction of the work of `Inverse`. All zero when there is none.
/// Whatever tells a shader a world-to-object matrix uses this, so that all paths draw the same pixels.
inline float4x4 AffineInverse(const glm::mat4x3& pose) {
    const float3 cofactors = Cross(pose[1], pose[2]);
    const float scale = 1 / Dot(pose[0], cofactors);
    if (!std::isfinite(scale)) {
        return float4x4(0);
    }
    const float3 x = cofactors * scale;
    const float3 y = Cross(pose[2], pose[0]) * scale;
    const float3 z = Cross(pose[0], pose[1]) * scale;
    return {float4(x.x, y.x, z.x, 0), float4(x.y, y.y, z.y, 0), float4(x.z, y.z, z.z, 0),
            float4(-Dot(x, pose[3]), -Dot(y, pose[3]), -Dot(z, pose[3]), 1)};
}

} // namespace orrin::engine
