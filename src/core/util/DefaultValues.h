/*
 * Names the usual constant vectors and the identity rotation, so that callers need not spell them
 * out. `forward`, `up` and the three-dimensional `right` come from the engine's axis constants,
 * while their opposites are written as numbers and must be kept opposite by hand.
 */
#pragma once

#include "engine/math/Quaternion.h"

namespace orrin {

namespace DefaultVector3 {
inline constexpr float3 zero{0, 0, 0};
inline constexpr float3 one{1, 1, 1};
inline constexpr float3 forward = k_Forward;
inline constexpr float3 back{0, 0, -1};
inline constexpr float3 up = k_Up;
inline constexpr float3 down{0, -1, 0};
inline constexpr float3 left{-1, 0, 0};
inline constexpr float3 right = k_Right;
} // namespace DefaultVector3

namespace DefaultVector2 {
inline constexpr float2 zero{0, 0};
inline constexpr float2 one{1, 1};
inline constexpr float2 up{0, 1};
inline constexpr float2 down{0, -1};
inline constexpr float2 left{-1, 0};
inline constexpr float2 right{1, 0};
} // namespace DefaultVector2

namespace DefaultQuaternion {
inline constexpr quaternion identity{};
} // namespace DefaultQuaternion

} // namespace orrin
