/*
 * Computes one frame of movement for each soldier from its lasting state and its troop's data.
 * `Execute` derives the slot in the world, walks or jumps the soldier towards it, turns it,
 * chooses the animation and then looks up the point to attack. The troops are only read, and the
 * soldier's speed, target rotation and version carry over to the next frame.
 */
#include "sim/troops/SoldierUpdateJob.h"

#include <algorithm>

namespace orrin {
namespace {

constexpr float k_ArrivedDistance = 0.01f;
/// A soldier jumps to its slot from farther away than this many times the slot's distance from the troop.
constexpr float k_SnapFactor = 3;
/// It hurries once it is more than this many seconds of marching behind, by at most this share of its speed.
constexpr float k_AllowedLag = 0.1f;
constexpr float k_MaxBoost = 1.4f;

// A slot's own speed counts only while the troop stands, and only if it is positive.
bool KeepsTroopPace(const TroopSoldierJobInfo& soldier, const TroopJobInfo& troop) {
    return troop.IsMoving || soldier.formationMoveSpeed <= 0;
}

float WalkingSpeed(const TroopSoldierJobInfo& soldier, const TroopJobInfo& troop, float distance) {
    const float speed = soldier.moveSpeed;
    const float slack = k_AllowedLag * troop.moveSpeed;
    const bool isBehind = distance > slack && KeepsTroopPace(soldier, troop);
    // With both speeds at 5 the slack is 0.5. At a distance of 0.75 the soldier gains 5 * 0.25 /
    // 0.5 = 2.5 and walks at 7.5; from 1.2 on the gain is capped at 7, which makes 12.
    return isBehind ? speed + Clamp(speed * (distance - slack) / slack, 0, k_MaxBoost * speed) : speed;
}

/// Answers whether the soldier is still on its way afterwards.
bool ApproachSlot(TroopSoldierJobInfo& soldier, const TroopJobInfo& troop, float deltaTime) {
    const float3 slot = soldier.TargetPosition;
    // Height is left out, so a slope neither slows the soldier nor tilts its direction.
    const float3 offset = (slot - soldier.Position) * float3(1, 0, 1);
    const float distance = glm::length(offset);
    // Leaving here also keeps the division below from a distance of 0. `Version` stays the same,
    // which tells `TroopSoldier` that there is no new position.
    if (distance <= k_ArrivedDistance) {
        soldier.moveSpeed = 0;
        return false;
    }
    const float3 direction = offset / distance;
    soldier.TargetRotation = LookRotation(direction);
    ++soldier.Version;

    // A slot 2 away from the troop's centre is jumped to from beyond 6. A slot at the centre
    // counts as 0.01 away, so its limit is 0.03 rather than 0.
    if (soldier.moveSpeed <= 0 || distance > k_SnapFactor * Max(glm::length(soldier.Formation), k_ArrivedDistance)) {
        soldier.moveSpeed = 0;
    } else if (const float step = WalkingSpeed(soldier, troop, distance) * deltaTime; step < distance) {
        soldier.Position += direction * step;
        soldier.Position.y = slot.y;
        return true;
    }
    soldier.Position = slot;
    return false;
}

} // namespace

void SoldierUpdateJob::Execute(int index) const {
    TroopSoldierJobInfo& soldier = m_JobSoldierArray[index];
    // `TroopIndex` must have been set for this job, as the -1 that a soldier holds outside one is
    // no index.
    const TroopJobInfo& troop = m_JobTroopArray[soldier.TroopIndex];
    CalcStateInfo(soldier, troop);
    FindAttackTarget(soldier, troop);
}

void SoldierUpdateJob::CalcStateInfo(TroopSoldierJobInfo& soldier, const TroopJobInfo& troop) const {
    // The old speed is kept if it is greater: a soldier that marched at 5 does not drop to a slot
    // speed of 2 when the troop halts, but finishes its way at 5. `ApproachSlot` sets it to 0 on
    // arrival.
    soldier.moveSpeed =
        Max(soldier.moveSpeed, KeepsTroopPace(soldier, troop) ? troop.moveSpeed : soldier.formationMoveSpeed);
    soldier.TargetPosition = troop.position + troop.rotation * soldier.Formation;
    const bool isWalking = ApproachSlot(soldier, troop, deltaTime);
    // This has to follow `ApproachSlot`, which sets the walking direction as the target.
    if (troop.SoldierUseTroopRotation) {
        soldier.TargetRotation = troop.rotation;
    }
    soldier.Rotation = ApplyRotation(soldier.Rotation, soldier.TargetRotation, troop.angleSpeed);
    soldier.Animation = isWalking || troop.IsMoving ? troop.moveSoldierAnim : troop.idleSoldierAnim;
}

quaternion SoldierUpdateJob::ApplyRotation(quaternion rotation, quaternion targetRotation, float angleSpeed) const {
    if (rotation == targetRotation || angleSpeed <= 0) {
        return targetRotation;
    }
    const float yaw = Yaw(rotation);
    // The remainder picks the shorter way round: from 350 to 10 degrees the difference of -340
    // becomes 20. With a step of 9 the new yaw is 359; once the step covers the rest, the target
    // itself is returned, with any tilt it has.
    const float turn = std::remainder(Yaw(targetRotation) - yaw, 360.0f);
    const float step = deltaTime * angleSpeed;
    return step < std::abs(turn) ? AngleAxis(yaw + std::copysign(step, turn), k_Up) : targetRotation;
}

void SoldierUpdateJob::FindAttackTarget(TroopSoldierJobInfo& soldier, const TroopJobInfo& troop) const {
    const auto none = m_JobTroopArray.end();
    // Without the test for 0, a troop whose own `ObjectId` is 0 would be taken for the target. A
    // target that is not among the job's troops counts as none.
    const auto target = troop.targetObjectId == 0
                            ? none
                            : std::ranges::find(m_JobTroopArray, troop.targetObjectId, &TroopJobInfo::ObjectId);
    soldier.hasAttackTarget = target != none;
    if (soldier.hasAttackTarget) {
        // Its own slot, mirrored: the front rows aim at each other.
        soldier.AttackTargetPosition = target->position + troop.rotation * (soldier.Formation * float3(1, 1, -1));
    }
}

} // namespace orrin
