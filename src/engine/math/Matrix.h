#pragma once

#include "engine/math/Quaternion.h"

namespace orrin::engine {

/// Column-major, on column vectors: `m[3]` holds the translation, and `a * b` applies `b` first. Like a vector it must
/// be given a value; `float4x4{}` is all zeros.
using float4x4 = glm::mat4;

static_assert(std::is_trivially_copyable_v<float4x4> && sizeof(float4x4) == 64);

inline constexpr float4x4 k_IdentityMatrix{1.0f};

/// Scales, then rotates, then translates.
float4x4 TRS(float3 translation, quaternion rotation, float3 scale);

/// Of any matrix; all zeros for one that has no inverse.
float4x4 Inverse(const float4x4& matrix);

/// The lengths of the three axes; x is negative when the matrix mirrors.
float3 SignedScale(const float4x4& matrix);

/// The rotation of a matrix made by `TRS`, to go with its `SignedScale`.
quaternion RotationOf(const float4x4& matrix);

inline float3 TranslationOf(const float4x4& matrix) {
    return float3(matrix[3]);
}

/// Scales and rotates, but does not translate.
inline float3 TransformVector(const float4x4& matrix, float3 vector) {
    return float3(matrix[0] * vector.x + matrix[1] * vector.y + matrix[2] * vector.z);
}

/// For an affine matrix.
inline float3 TransformPoint(const float4x4& matrix, float3 point) {
    return TransformVector(matrix, point) + TranslationOf(matrix);
}

/// For a projection: divides by w.
inline float3 ProjectPoint(const float4x4& matrix, float3 point) {
    const float4 projected = matrix * float4(point, 1);
    return float3(projected) / projected.w;
}

} // namespace orrin::engine
