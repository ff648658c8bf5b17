/*
 * Builds transforms from translation, rotation and scale, and takes them apart again.
 */
#include "engine/math/Matrix.h"

#include <glm/gtc/quaternion.hpp>

namespace orrin::engine {

float4x4 TRS(float3 translation, quaternion rotation, float3 scale) {
    const glm::mat3 axes = glm::mat3_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    // Scaling whole columns makes the scale act before the rotation.
    return {float4(axes[0] * scale.x, 0), float4(axes[1] * scale.y, 0), float4(axes[2] * scale.z, 0),
            float4(translation, 1)};
}

float4x4 Inverse(const float4x4& matrix) {
    // Without an inverse every element has been divided by zero, so one of them tells.
    const float4x4 inverse = glm::inverse(matrix);
    return std::isfinite(inverse[0][0]) ? inverse : float4x4(0);
}

float3 SignedScale(const float4x4& matrix) {
    const glm::mat3 axes(matrix);
    // The determinant tells that a matrix mirrors but not along which axis, so x always carries
    // the sign. `RotationOf` reads only y and z to match: a scale of (1, -1, 1) comes back as (-1,
    // 1, 1) with a half turn about z.
    const float mirror = glm::determinant(axes) < 0 ? -1 : 1;
    return {mirror * Length(axes[0]), Length(axes[1]), Length(axes[2])};
}

quaternion RotationOf(const float4x4& matrix) {
    return LookRotation(float3(matrix[2]), float3(matrix[1]));
}

} // namespace orrin::engine
