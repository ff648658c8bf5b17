#pragma once

#include <span>

#include "engine/math/Quaternion.h"

namespace orrin::PveBattleStatic {

enum class PveBattleFlyActionType : int32_t { None, Linear, ParaCurve, Rotate, MissileCurve, HorizontalPingPong, Max };

// Each curve's parameters stand in the order in which `InitSchema` takes them. Angles are in degrees.

/// Straight, with a constant acceleration.
struct LinearFlyAction {
    float targetHeight = 0;
    float startSpeed = 0;
    float addationalSpeed = 0;
};

/// An arc whose top is `heightRate` times the distance high, pitching from `-angle` to `angle`.
struct ParaCurveFlyAction {
    float targetHeight = 0;
    float linearSpeed = 0;
    float heightRate = 0;
    float angle = 0;
};

/// An orbit around the target that widens at `linearSpeed`. It never ends by itself.
struct RotateFlyAction {
    float targetHeight = 0;
    float angleSpeed = 0;
    float linearSpeed = 0;
    float startRadius = 0;
};

/// A cubic curve that leaves sideways and turns in. Its last step may overshoot.
struct MissileCurveActionFlyAction {
    static float3 CalculateBezierPoint(float t, float3 p0, float3 p1, float3 p2, float3 p3);
    /// A unit vector, or zero.
    static float3 CalculateBezierTangent(float t, float3 p0, float3 p1, float3 p2, float3 p3);

    float offsetY = 0;
    float angleLeft = 0;
    float angleRight = 0;
    float centerOffsetScale = 0;
    float speed = 0;

    /// The curve of the last step.
    float3 controlPoint1Offset{};
    float3 controlPoint2Offset{};
    float3 startPos{};
    float3 controlPoint1{};
    float3 controlPoint2{};
    float journeyLength = 0;
    float timer = 0;
    bool isArrived = false;
};

/// A zig-zag on the ground, towards the target, of `MoveDistanceCount` legs.
struct HorizontalPingPongFlyAction {
    /// The turning point after that many half legs, with z towards the target.
    float3 GetPosition(float halfMoveCount) const;

    float HorizontalOffset = 0;
    float LinearMoveDistance = 0;
    float TimeLengthOnce = 0;
    float MoveDistanceCount = 0;
    float PositionHeight = 0;
};

/// Only the record of `AnimType` counts.
struct PveBattleFlySchema {
    PveBattleFlyActionType AnimType = PveBattleFlyActionType::None;
    LinearFlyAction LinearAction;
    ParaCurveFlyAction ParaCurveAction;
    RotateFlyAction RotateAction;
    MissileCurveActionFlyAction MissileCurveAction;
    HorizontalPingPongFlyAction HorizontalPingPongAction;
};

/// One projectile in flight. Fill in the start and the target, call `InitSchema`, and then `MoveWithTime` every frame
/// until `IsFlyEnd`. A plain value, for any thread.
class PveBattleFlyAction {
public:
    /// Too few parameters are stored, and then throw. Neither `timeLen` nor the end is reset.
    void InitSchema(PveBattleFlyActionType type, std::span<const float> param);

    void MoveWithTime(float deltaTime);

    /// Follows a moving target in the way of the curve. A missile ignores it: write `targetPosition` to steer one.
    void SetTargetPosition(float3 targetPos);

    bool IsFlyEnd() const { return m_FlyEndFlag; }
    void SetIsFlyEnd(bool hasEnded) { m_FlyEndFlag = hasEnded; }

    const PveBattleFlySchema& schema() const { return m_Schema; }

    float3 startPosition{};
    float3 currentPosition{};
    quaternion rotation;
    float3 targetPosition{};
    /// Seconds since the launch.
    float timeLen = 0;

private:
    void Move(const LinearFlyAction& curve);
    void Move(const ParaCurveFlyAction& curve);
    void Move(const RotateFlyAction& curve, float deltaTime);
    void Move(MissileCurveActionFlyAction& curve, float deltaTime);
    void Move(const HorizontalPingPongFlyAction& curve);
    void EndAt(float3 position);

    PveBattleFlySchema m_Schema;
    bool m_FlyEndFlag = false;
};

} // namespace orrin::PveBattleStatic
