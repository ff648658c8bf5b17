/*
 * Advances a position along a list of points, measures what is left of the way, and limits how far
 * a rotation may turn in one step. `Walk` does the moving for both dimensions, and the `Facing`
 * overloads supply the matching rotation. The caller keeps position, rotation and target index,
 * and passes them back in for the next step.
 */
#include "core/geometry/PathMoveUtil.h"

#include "engine/base/Error.h"

namespace orrin::PathMoveUtil {
namespace {

/// A point this near the one before it is passed over without turning.
constexpr float k_MinSegment = 0.001f;

quaternion Facing(float3 direction) {
    return LookRotation(direction);
}

quaternion Facing(float2 direction) {
    return LookRotation(FromXZ(direction));
}

template <class Point>
bool Walk(Point& position, quaternion& rotation, int& targetIndex, std::span<const Point> path, float left) {
    if (targetIndex < 0 || targetIndex >= std::ssize(path)) {
        return false;
    }
    float distance = Distance(path[targetIndex], position);
    // Uses up whole segments while the step is longer than they are. With 1 to the target, 3 to
    // the point after it and a step of 2.5, it passes the first and goes 1.5 towards the second.
    // At the last point the surplus is dropped.
    while (!(distance >= left) && targetIndex + 1 < std::ssize(path)) {
        position = path[targetIndex++];
        left -= distance;
        distance = Distance(path[targetIndex], position);
        distance = distance < k_MinSegment ? 0 : distance;
    }

    // Standing on the target leaves no direction, so this avoids a division by 0 and the rotation
    // stays as it was.
    const Point direction = distance > 0 ? (path[targetIndex] - position) / distance : Point(0);
    if (distance > 0) {
        rotation = Facing(direction);
    }
    const bool arrives = distance <= left;
    position = arrives ? path[targetIndex] : position + direction * left;
    return arrives;
}

} // namespace

bool MoveWithPath(float3& position, quaternion& rotation, int& targetIndex, std::span<const float3> path,
                  float moveLen) {
    return Walk(position, rotation, targetIndex, path, moveLen);
}

bool MoveWithPath(float2& position, quaternion& rotation, int& targetIndex, std::span<const float2> path,
                  float moveLen) {
    return Walk(position, rotation, targetIndex, path, moveLen);
}

float GetLeftLegth(std::span<const float3> path, int targetIndex, float3 position) {
    if (targetIndex >= std::ssize(path)) {
        return 0;
    }
    float length = 0;
    for (const float3 point : path.subspan(CheckIndex(targetIndex, path.size()))) {
        // The exchange makes each point the start of the next distance; `position` is a copy, so
        // the caller's stays put.
        length += Distance(std::exchange(position, point), point);
    }
    return length;
}

quaternion FromTo(quaternion rotation, quaternion targetRotation, float angleLimit) {
    if (rotation == targetRotation || !(angleLimit > 0)) {
        return targetRotation;
    }
    const float yaw = Yaw(rotation);
    float turn = std::fmod(Yaw(targetRotation) - yaw, 360.0f);
    if (std::abs(turn) > 180) {
        // Takes the short way round. From yaw 350 to 10 the difference is -340, which becomes 20;
        // a limit of 15 then gives 365, the same heading as 5.
        turn -= std::copysign(360.0f, turn);
    }
    return std::abs(turn) > angleLimit ? FromEuler({0, yaw + std::copysign(angleLimit, turn), 0}) : targetRotation;
}

} // namespace orrin::PathMoveUtil
