#pragma once

#include "engine/math/Vector.h"

namespace orrin::ORCA::ORCAMath {

inline constexpr float ORCA_EPSILON = 1e-5f;

constexpr float sqr(float scalar) {
    return scalar * scalar;
}

constexpr float det(float2 vector1, float2 vector2) {
    return Cross(vector1, vector2);
}

/// Positive when `c` lies to the left of the line from `a` to `b`.
inline float leftOf(float2 a, float2 b, float2 c) {
    return det(a - c, b - a);
}

/// The squared distance from `c` to the segment between `a` and `b`.
inline float distSqPointLineSegment(float2 a, float2 b, float2 c) {
    const float lengthSq = DistanceSquared(b, a);
    if (lengthSq <= ORCA_EPSILON) {
        return DistanceSquared(c, a);
    }
    const float along = Dot(c - a, b - a) / lengthSq;
    return DistanceSquared(c, along < 0 ? a : along > 1 ? b : a + along * (b - a));
}

/// A quarter turn counter-clockwise.
inline float2 TurnLeft(float2 vector) {
    return {-vector.y, vector.x};
}

inline float2 TurnRight(float2 vector) {
    return {vector.y, -vector.x};
}

} // namespace orrin::ORCA::ORCAMath
