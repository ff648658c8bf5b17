#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>
#include <type_traits>

#include "engine/base/Prelude.h"

namespace orrin::engine {

inline constexpr float k_Pi = std::numbers::pi_v<float>;
inline constexpr float k_DegToRad = 0.0174532924f;
inline constexpr float k_RadToDeg = 57.29578f;
inline constexpr float k_Infinity = std::numeric_limits<float>::infinity();
inline constexpr float k_MaxFloat = std::numeric_limits<float>::max();

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A NaN loses to the other operand.
template <Number T>
constexpr T Min(T a, T b) {
    return a < b || b != b ? a : b;
}

/// A NaN loses to the other operand.
template <Number T>
constexpr T Max(T a, T b) {
    return a > b || b != b ? a : b;
}

/// Tests `min` first, and so accepts `min > max`. A NaN passes through.
template <Number T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Of numbers, vectors or colours. Runs on beyond `a` and `b` for a `t` outside [0, 1].
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

template <class T>
constexpr T LerpClamped(const T& a, const T& b, float t) {
    return Lerp(a, b, Clamp01(t));
}

/// Where `value` lies between `a` and `b`, clamped to [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// Equal but for about the last decimal digit.
inline bool Approximately(float a, float b) {
    constexpr float k_Relative = 1e-6f;
    constexpr float k_Absolute = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < Max(k_Relative * Max(std::abs(a), std::abs(b)), k_Absolute);
}

/// Like `==`, but a NaN equals a NaN.
template <std::floating_point T>
constexpr bool Equals(T a, T b) {
    return a == b || (a != a && b != b);
}

/// Wraps into [0, length], also a negative value. `std::fmod` is the remainder with the dividend's sign.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

/// Runs from 0 to `length` and back, over and over.
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

/// Halves go to the even neighbour.
template <std::floating_point T>
T Round(T value) {
    return std::rint(value);
}

/// The one way from a float to an integer, since a cast is undefined out of range: truncates, saturates, and gives 0
/// for a NaN.
template <std::integral Integer = int32_t, std::floating_point T>
constexpr Integer ToInt(T value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<T>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<T>(Limits::min())) {
        return Limits::min();
    }
    return value == value ? static_cast<Integer>(value) : 0;
}

int32_t RoundToInt(std::floating_point auto value) {
    return ToInt(Round(value));
}

int32_t FloorToInt(std::floating_point auto value) {
    return ToInt(std::floor(value));
}

int32_t CeilToInt(std::floating_point auto value) {
    return ToInt(std::ceil(value));
}

} // namespace orrin::engine
