#pragma once

// Space is left-handed: x right, y up, z forward.
//
// Vectors are plain data like a float, and like a float they start out undefined: ALWAYS give a field or a local a
// value, as in `float3 m_Offset{};`. `==` is exact. Prefer the functions below to GLM's, whose answers differ for NaN
// and for zero lengths.

#include <functional>

#include <glm/glm.hpp>

#include "engine/math/Scalar.h"

namespace orrin::engine {

using float2 = glm::vec2;
using float3 = glm::vec3;
using float4 = glm::vec4;
using double3 = glm::dvec3;
using int2 = glm::ivec2;
using bool2 = glm::bvec2;

static_assert(std::is_trivially_copyable_v<float3> && sizeof(float3) == 12);

/// Three IEEE binary16 numbers, held as their bits.
struct half3 {
    half3() = default;
    explicit half3(float3 value);

    explicit operator float3() const;
    bool operator==(const half3&) const = default;

    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t z = 0;
};

inline constexpr float3 k_Right{1, 0, 0};
inline constexpr float3 k_Up{0, 1, 0};
inline constexpr float3 k_Forward{0, 0, 1};

/// The point seen from above.
constexpr float2 XZ(float3 point) {
    return {point.x, point.z};
}

/// A point of the ground plane, lifted to the height `y`.
constexpr float3 FromXZ(float2 point, float y = 0) {
    return {point.x, y, point.y};
}

template <int N, class T>
T Dot(glm::vec<N, T> a, glm::vec<N, T> b) {
    return glm::dot(a, b);
}

inline float3 Cross(float3 a, float3 b) {
    return glm::cross(a, b);
}

/// Positive when `b` points to the left of `a`.
constexpr float Cross(float2 a, float2 b) {
    return a.x * b.y - a.y * b.x;
}

template <int N, class T>
T LengthSquared(glm::vec<N, T> vector) {
    return Dot(vector, vector);
}

template <int N, class T>
T Length(glm::vec<N, T> vector) {
    return std::sqrt(LengthSquared(vector));
}

template <int N, class T>
T DistanceSquared(glm::vec<N, T> a, glm::vec<N, T> b) {
    return LengthSquared(a - b);
}

template <int N, class T>
T Distance(glm::vec<N, T> a, glm::vec<N, T> b) {
    return Length(a - b);
}

/// Zero for a vector no longer than 1e-5.
template <int N>
glm::vec<N, float> Normalize(glm::vec<N, float> vector) {
    constexpr float k_MinLength = 1e-5f;
    const float length = Length(vector);
    return length > k_MinLength ? vector / length : glm::vec<N, float>(0);
}

/// Takes far shorter vectors than `Normalize`; gives `fallback` when the squared length is subnormal, zero or NaN.
template <int N>
glm::vec<N, float> NormalizeSafe(glm::vec<N, float> vector, glm::vec<N, float> fallback = {}) {
    const float squared = LengthSquared(vector);
    return squared > std::numeric_limits<float>::min() ? vector * (1 / std::sqrt(squared)) : fallback;
}

/// Whether two points are less than 1e-5 apart.
template <int N>
bool NearlyEqual(glm::vec<N, float> a, glm::vec<N, float> b) {
    constexpr float k_MaxDistanceSquared = 9.9999994e-11f;
    return DistanceSquared(a, b) < k_MaxDistanceSquared;
}

/// For each component; a NaN loses.
template <int N, class T>
constexpr glm::vec<N, T> Min(glm::vec<N, T> a, glm::vec<N, T> b) {
    for (int i = 0; i < N; ++i) {
        a[i] = Min(a[i], b[i]);
    }
    return a;
}

/// For each component; a NaN loses.
template <int N, class T>
constexpr glm::vec<N, T> Max(glm::vec<N, T> a, glm::vec<N, T> b) {
    for (int i = 0; i < N; ++i) {
        a[i] = Max(a[i], b[i]);
    }
    return a;
}

} // namespace orrin::engine

template <>
struct std::hash<orrin::engine::int2> {
    size_t operator()(orrin::engine::int2 cell) const noexcept {
        // Neighbouring cells must spread out also in a table that uses only the low bits.
        constexpr uint64_t k_GoldenRatio = 0x9E3779B97F4A7C15;
        const uint64_t packed = uint64_t{static_cast<uint32_t>(cell.x)} << 32 | static_cast<uint32_t>(cell.y);
        const uint64_t mixed = packed * k_GoldenRatio;
        return mixed ^ mixed >> 32;
    }
};
