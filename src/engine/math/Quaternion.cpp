#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace orrin::engine {
namespace {

constexpr float k_FullTurn = 360;

quaternion WeightedSum(quaternion a, float weightA, quaternion b, float weightB) {
    return {a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
            a.w * weightA + b.w * weightB};
}

quaternion AboutUnitAxis(float radians, float3 axis) {
    const float3 scaled = axis * std::sin(radians / 2);
    return {scaled.x, scaled.y, scaled.z, std::cos(radians / 2)};
}

float ToPositiveDegrees(double radians) {
    // Rounding noise just below zero must not read as a full turn.
    constexpr float k_Noise = 1e-4f;
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return degrees < -k_Noise ? degrees + k_FullTurn : std::abs(degrees);
}

/// In double precision, so that the angles read from them keep every bit of a float.
glm::dmat3 AxesOf(quaternion rotation) {
    return glm::mat3_cast(glm::normalize(glm::dquat(rotation.w, rotation.x, rotation.y, rotation.z)));
}

/// Whether the forward axis, whose length on the ground is `pitchCosine`, points straight up or down. There the yaw is
/// read from the right axis, and the roll is 0.
bool IsAtPole(double pitchCosine) {
    constexpr double k_PoleCosine = 1e-4;
    return pitchCosine < k_PoleCosine;
}

double YawRadians(const glm::dmat3& axes, double pitchCosine) {
    return IsAtPole(pitchCosine) ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
}

/// A unit vector at right angles to the unit vector `forward` and, where that singles one out, to `up`.
float3 RightOf(float3 forward, float3 up) {
    constexpr float k_MinSineSquared = 1e-10f;
    for (const float3 hint : {NormalizeSafe(up), k_Up}) {
        if (const float3 right = Cross(hint, forward); LengthSquared(right) > k_MinSineSquared) {
            // A short cross product is imprecise, so it is squared up once more.
            return NormalizeSafe(right - forward * Dot(right, forward));
        }
    }
    return k_Right;
}

} // namespace

quaternion Normalize(quaternion rotation) {
    const float length = std::sqrt(Dot(rotation, rotation));
    if (length > 0) {
        return {rotation.x / length, rotation.y / length, rotation.z / length, rotation.w / length};
    }
    return {};
}

quaternion FromEuler(float3 degrees) {
    return FromEulerRadians(degrees * k_DegToRad);
}

quaternion FromEulerRadians(float3 radians) {
    return AboutUnitAxis(radians.y, k_Up) * AboutUnitAxis(radians.x, k_Right) * AboutUnitAxis(radians.z, k_Forward);
}

float3 ToEuler(quaternion rotation) {
    const glm::dmat3 axes = AxesOf(rotation);
    const double3 forward = axes[2];
    const double pitchCosine = std::hypot(forward.x, forward.z);
    const float pitch = ToPositiveDegrees(std::atan2(-forward.y, pitchCosine));
    const float yaw = ToPositiveDegrees(YawRadians(axes, pitchCosine));
    if (IsAtPole(pitchCosine)) {
        return {pitch, yaw, 0};
    }
    return {pitch, yaw, ToPositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

float Yaw(quaternion rotation) {
    const glm::dmat3 axes = AxesOf(rotation);
    return ToPositiveDegrees(YawRadians(axes, std::hypot(axes[2].x, axes[2].z)));
}

quaternion AngleAxis(float degrees, float3 axis) {
    const float3 unit = NormalizeSafe(axis);
    return unit == float3(0) ? quaternion() : AboutUnitAxis(degrees * k_DegToRad, unit);
}

quaternion LookRotation(float3 forward, float3 up) {
    // In double precision no float's square overflows or vanishes.
    const double length = Length(double3(forward));
    if (length == 0 || !std::isfinite(length)) {
        return {};
    }
    const float3 z(double3(forward) / length);
    const float3 x = RightOf(z, up);
    const glm::quat rotation = glm::quat_cast(glm::mat3(x, Cross(z, x), z));
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

float Angle(quaternion a, quaternion b) {
    const quaternion turn = Inverse(a) * b;
    return 2 * std::atan2(Length(float3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * k_RadToDeg;
}

quaternion Slerp(quaternion a, quaternion b, float t) {
    // Closer than this the sines below lose their precision, and the arc is all but straight.
    constexpr float k_MaxCosine = 0.9995f;
    const float dot = Dot(a, b);
    if (std::abs(dot) > k_MaxCosine) {
        return Nlerp(a, b, t);
    }
    const float arc = std::acos(std::abs(dot));
    const float sine = std::sin(arc);
    const float weightB = std::sin(t * arc) / sine;
    return WeightedSum(a, std::sin((1 - t) * arc) / sine, b, dot < 0 ? -weightB : weightB);
}

quaternion SlerpClamped(quaternion a, quaternion b, float t) {
    return Slerp(a, b, Clamp01(t));
}

quaternion Nlerp(quaternion a, quaternion b, float t) {
    return Normalize(WeightedSum(a, 1 - t, b, Dot(a, b) < 0 ? -t : t));
}

} // namespace orrin::engine
