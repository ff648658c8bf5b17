/*
 * Moves a projectile along one of five curves, chosen by `InitSchema` and stepped by
 * `MoveWithTime`. Straight flight, arc and zig-zag work out the pose anew from `timeLen` and the
 * start, while the orbit goes on from the current position and the missile keeps a timer of its
 * own. The target is read afresh in each step, so a moved one bends the path from the next step
 * on. Curves that can end raise one shared flag.
 */
#include "sim/battle/values/PveBattleFlyAction.h"

#include "engine/base/Error.h"

namespace orrin::PveBattleStatic {
namespace {

using Type = PveBattleFlyActionType;

constexpr float k_ArrivalDistance = 0.01f;
constexpr float k_MinMissileDistance = 1e-5f;
/// An orbit that is not advanced still looks this far ahead, to know which way it faces.
constexpr float k_OrbitLookAhead = 0.01f;

// The fold runs from left to right, so the order of the arguments is the order of the parameters.
// Surplus parameters are ignored.
template <class... Fields>
void ReadParameters(std::span<const float> param, Fields&... fields) {
    size_t next = 0;
    ((fields = At(param, next++)), ...);
}

} // namespace

float3 MissileCurveActionFlyAction::CalculateBezierPoint(float t, float3 p0, float3 p1, float3 p2, float3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The curve's derivative without its constant factor 3, which normalizing would cancel anyway.
float3 MissileCurveActionFlyAction::CalculateBezierTangent(float t, float3 p0, float3 p1, float3 p2, float3 p3) {
    const float u = 1 - t;
    return Normalize(u * u * (p1 - p0) + 2 * u * t * (p2 - p1) + t * t * (p3 - p2));
}

// For whole counts 0, 1, 2, 3 the sideways offset runs 0, +`HorizontalOffset`, 0,
// -`HorizontalOffset`, and then repeats, while z grows by half a leg each time.
float3 HorizontalPingPongFlyAction::GetPosition(float halfMoveCount) const {
    const float sideways = std::fmod(halfMoveCount, 2.0f) != 0 ? HorizontalOffset : 0;
    return {std::fmod(halfMoveCount, 4.0f) >= 2 ? -sideways : sideways, PositionHeight,
            LinearMoveDistance * halfMoveCount / 2};
}

void PveBattleFlyAction::InitSchema(Type type, std::span<const float> param) {
    // These names bind by position, so they must follow the member order of `PveBattleFlySchema`.
    auto& [animType, linear, arc, orbit, missile, zigZag] = m_Schema;
    animType = type;
    switch (type) {
        case Type::Linear:
            return ReadParameters(param, linear.targetHeight, linear.startSpeed, linear.addationalSpeed);
        case Type::ParaCurve:
            return ReadParameters(param, arc.targetHeight, arc.linearSpeed, arc.heightRate, arc.angle);
        case Type::Rotate:
            return ReadParameters(param, orbit.targetHeight, orbit.angleSpeed, orbit.linearSpeed, orbit.startRadius);
        case Type::MissileCurve:
            // Clears the timer and `isArrived` of an earlier flight, without which a reused
            // missile would not move.
            missile = {};
            return ReadParameters(param, missile.offsetY, missile.angleLeft, missile.angleRight,
                                  missile.centerOffsetScale, missile.speed);
        case Type::HorizontalPingPong:
            return ReadParameters(param, zigZag.HorizontalOffset, zigZag.LinearMoveDistance, zigZag.TimeLengthOnce,
                                  zigZag.MoveDistanceCount, zigZag.PositionHeight);
        default:
            return;
    }
}

void PveBattleFlyAction::MoveWithTime(float deltaTime) {
    timeLen += deltaTime;
    switch (m_Schema.AnimType) {
        case Type::Linear:
            return Move(m_Schema.LinearAction);
        case Type::ParaCurve:
            return Move(m_Schema.ParaCurveAction);
        case Type::Rotate:
            return Move(m_Schema.RotateAction, deltaTime);
        case Type::MissileCurve:
            return Move(m_Schema.MissileCurveAction, deltaTime);
        case Type::HorizontalPingPong:
            return Move(m_Schema.HorizontalPingPongAction);
        default:
            return;
    }
}

void PveBattleFlyAction::SetTargetPosition(float3 targetPos) {
    switch (m_Schema.AnimType) {
        case Type::Linear:
            // Once braking has used up the speed, the target stays put: with a start speed of 10
            // and -5 per second, it is frozen from 2 seconds on.
            if (const LinearFlyAction& curve = m_Schema.LinearAction;
                curve.startSpeed + timeLen * curve.addationalSpeed > 0) {
                targetPosition = FromXZ(XZ(targetPos), curve.targetHeight);
            }
            break;
        case Type::ParaCurve:
            targetPosition = FromXZ(XZ(targetPos), m_Schema.ParaCurveAction.targetHeight);
            break;
        case Type::Rotate:
            // Carries the projectile along by the target's shift on the ground, which keeps its
            // bearing. This needs the old target, so it comes before the overwrite.
            currentPosition += FromXZ(XZ(targetPos - targetPosition));
            targetPosition = FromXZ(XZ(targetPos), m_Schema.RotateAction.targetHeight);
            break;
        case Type::HorizontalPingPong:
            targetPosition = targetPos;
            break;
        default:
            break;
    }
}

void PveBattleFlyAction::Move(const LinearFlyAction& curve) {
    targetPosition.y = curve.targetHeight;
    const float length = Distance(targetPosition, startPosition);
    // So near, the direction would be unreliable or a division by zero, so the flight ends with
    // its rotation unchanged.
    if (length <= k_ArrivalDistance) {
        return EndAt(targetPosition);
    }
    const float3 direction = (targetPosition - startPosition) / length;
    // Distance under constant acceleration: speed 10 and acceleration 4 give 20 + 8 = 28 after 2
    // seconds.
    const float flown = curve.startSpeed * timeLen + curve.addationalSpeed * timeLen * timeLen / 2;
    rotation = LookRotation(direction);
    if (flown <= length) {
        currentPosition = startPosition + direction * flown;
    } else {
        EndAt(targetPosition);
    }
}

void PveBattleFlyAction::Move(const ParaCurveFlyAction& curve) {
    targetPosition.y = curve.targetHeight;
    const float length = Distance(targetPosition, startPosition);
    if (length <= k_ArrivalDistance) {
        return EndAt(targetPosition);
    }
    // `std::min` hands back `length` itself on arrival, so the exact comparison below is reliable.
    const float flown = std::min(curve.linearSpeed * timeLen, length);
    m_FlyEndFlag |= flown == length;

    // Runs from -1 at the start to 1 at the target, which makes the height a parabola that is 0 at
    // both ends. With length 20 and rate 0.25, the top is 5 at 10 flown, and the height is 3.75 at
    // 5 flown.
    const float fromMiddle = 2 * (flown / length) - 1;
    const float height = length * curve.heightRate * (1 - fromMiddle * fromMiddle);
    const quaternion look = LookRotation((targetPosition - startPosition) / length);
    currentPosition = startPosition + look * float3(0, height, flown);
    rotation = AngleAxis(curve.angle * fromMiddle, k_Right) * look;
}

void PveBattleFlyAction::Move(const RotateFlyAction& curve, float deltaTime) {
    const float step = deltaTime > 0 ? deltaTime : k_OrbitLookAhead;
    const float bearing = Yaw(LookRotation(FromXZ(XZ(currentPosition - targetPosition))));
    // The radius comes from time alone; the current position supplies only the bearing.
    const float radius = curve.startRadius + curve.linearSpeed * (step + timeLen);
    const float3 next = targetPosition + AngleAxis(bearing + step * curve.angleSpeed, k_Up) * k_Forward * radius;

    // Must come before the position is updated, or there would be no difference left to face
    // along.
    rotation = LookRotation(FromXZ(XZ(next - currentPosition)));
    if (deltaTime > 0) {
        currentPosition = next;
    }
}

void PveBattleFlyAction::Move(MissileCurveActionFlyAction& curve, float deltaTime) {
    if (curve.isArrived) {
        return;
    }
    const float3 start = curve.startPos = startPosition;
    const float3 end = targetPosition + k_Up * curve.offsetY;
    const float length = curve.journeyLength = Distance(end, start);
    if (length <= k_MinMissileDistance) {
        curve.isArrived = true;
        return EndAt(end);
    }

    const float3 aim = ToEuler(LookRotation((end - start) / length));
    const auto turnedBy = [aim](float yaw) { return FromEuler(aim + float3(0, yaw, 0)) * k_Forward; };
    // Both control points are measured from the start: with length 10 and scale 0.3, the first
    // lies 3 away, turned by `-angleLeft`, and the second 7 away, turned by `angleRight`.
    curve.controlPoint1Offset = turnedBy(-curve.angleLeft) * (length * curve.centerOffsetScale);
    curve.controlPoint2Offset = turnedBy(curve.angleRight) * (length * (1 - curve.centerOffsetScale));
    curve.controlPoint1 = start + curve.controlPoint1Offset;
    curve.controlPoint2 = start + curve.controlPoint2Offset;

    curve.timer += deltaTime;
    // The share of the curve covered, by straight distance: speed 20 over length 10 gives 0.5
    // after 0.25 seconds. It is not clamped, and it falls if the target moves away faster than the
    // timer makes up.
    const float t = curve.timer * curve.speed / length;
    currentPosition =
        MissileCurveActionFlyAction::CalculateBezierPoint(t, start, curve.controlPoint1, curve.controlPoint2, end);
    const float3 tangent =
        MissileCurveActionFlyAction::CalculateBezierTangent(t, start, curve.controlPoint1, curve.controlPoint2, end);
    // A zero tangent has no direction to face, so the last rotation stays.
    if (tangent != float3(0)) {
        rotation = LookRotation(tangent);
    }
    curve.isArrived = t >= 1;
    m_FlyEndFlag |= curve.isArrived;
}

void PveBattleFlyAction::Move(const HorizontalPingPongFlyAction& curve) {
    const float legs = timeLen / curve.TimeLengthOnce;
    m_FlyEndFlag |= legs > curve.MoveDistanceCount;
    const float halfLegs = 2 * std::min(legs, curve.MoveDistanceCount);
    // Rounding up less one keeps a whole count on the segment it completes, so the last step ends
    // at the final point. With 2.5 half legs, 2 are passed and half of the third is flown. At 0
    // this gives -1 and a full segment, which is the start.
    const float passed = std::ceil(halfLegs) - 1;

    const float3 from = curve.GetPosition(passed);
    const float3 segment = curve.GetPosition(passed + 1) - from;
    // The target only gives the direction; the length of the flight is legs times
    // `LinearMoveDistance`.
    const quaternion path = LookRotation(targetPosition - startPosition);
    rotation = path * LookRotation(segment);
    currentPosition = FromXZ(XZ(startPosition + path * (from + (halfLegs - passed) * segment)));
}

void PveBattleFlyAction::EndAt(float3 position) {
    currentPosition = position;
    m_FlyEndFlag = true;
}

} // namespace orrin::PveBattleStatic
