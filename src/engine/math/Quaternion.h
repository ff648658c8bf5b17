#pragma once

#include "engine/math/Vector.h"

namespace orrin::engine {

/// A rotation; by default none. A positive turn about y takes +z to +x, one about x takes +z downward, and one about z
/// is counter-clockwise on the screen.
struct quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// Exact, so `q` and `-q` differ although they turn alike.
    bool operator==(const quaternion&) const = default;
};

/// Applies `b` first.
constexpr quaternion operator*(quaternion a, quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

inline float3 operator*(quaternion rotation, float3 vector) {
    const float3 axis{rotation.x, rotation.y, rotation.z};
    const float3 twice = 2.0f * Cross(axis, vector);
    return vector + rotation.w * twice + Cross(axis, twice);
}

constexpr float Dot(quaternion a, quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// Of a unit quaternion.
constexpr quaternion Inverse(quaternion rotation) {
    return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
}

/// The identity for a zero or NaN.
quaternion Normalize(quaternion rotation);

/// Turns about z, then x, then y.
quaternion FromEuler(float3 degrees);
quaternion FromEulerRadians(float3 radians);
/// Degrees in [0, 360). Straight up or down, where y and z turn about one axis, z is 0.
float3 ToEuler(quaternion rotation);
/// `ToEuler(rotation).y`, without working out the other two.
float Yaw(quaternion rotation);

/// The axis may have any length; the identity for a zero one.
quaternion AngleAxis(float degrees, float3 axis);

/// Takes +z to `forward`, which may have any length, and +y as near to `up` as it can. The identity for a zero or NaN
/// `forward`.
quaternion LookRotation(float3 forward, float3 up = k_Up);

/// The smaller turn from one to the other, in degrees.
float Angle(quaternion a, quaternion b);

/// Along the shortest arc at a steady pace; runs on for a `t` outside [0, 1].
quaternion Slerp(quaternion a, quaternion b, float t);
quaternion SlerpClamped(quaternion a, quaternion b, float t);
/// The normalised linear blend: the same arc as `Slerp`, cheaper, at an uneven pace.
quaternion Nlerp(quaternion a, quaternion b, float t);

} // namespace orrin::engine
