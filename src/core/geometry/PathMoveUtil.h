#pragma once

#include <span>

#include "engine/math/Quaternion.h"

/// Walking along a line of points. Any thread.
namespace orrin::PathMoveUtil {

/// Moves `moveLen` along the path, towards point `targetIndex` and on, and faces the step's last segment. Answers
/// whether the step ended on point `targetIndex`; false, changing nothing, when that is not on the path.
bool MoveWithPath(float3& position, quaternion& rotation, int& targetIndex, std::span<const float3> path,
                  float moveLen);
/// The same on the ground: y stands for the world's z.
bool MoveWithPath(float2& position, quaternion& rotation, int& targetIndex, std::span<const float2> path,
                  float moveLen);

/// The length still to walk; 0 past the end. Throws for a negative index.
float GetLeftLegth(std::span<const float3> path, int targetIndex, float3 position);

/// The target, or, when its yaw is more than `angleLimit` degrees away, a pure yaw that far towards it. A limit that is
/// not positive is no limit.
quaternion FromTo(quaternion rotation, quaternion targetRotation, float angleLimit);

} // namespace orrin::PathMoveUtil
