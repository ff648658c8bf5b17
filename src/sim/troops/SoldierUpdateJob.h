#pragma once

#include "core/containers/NonSequenceSetId.h"
#include "engine/math/Quaternion.h"
#include "sim/troops/ITroopInfo.h"

namespace orrin {

/// One troop as the job sees it in one frame.
struct TroopJobInfo {
    NonSequenceSetId id;
    int64_t ObjectId = 0;
    int64_t targetObjectId = 0;
    /// With its override and scale.
    float moveSpeed = 0;
    float angleSpeed = 0;
    float3 position{};
    quaternion rotation;
    SoldierAnimation moveSoldierAnim = SoldierAnimation::Idle;
    SoldierAnimation idleSoldierAnim = SoldierAnimation::Idle;
    bool SoldierUseTroopRotation = false;
    bool IsMoving = false;
};

/// A soldier's lasting state, which is copied into the job and back. Positions are the world's, but for `Formation`.
struct TroopSoldierJobInfo {
    /// Tells one use of a pooled soldier from the next.
    int32_t instanceId = 0;
    /// Into the job's troops; -1 outside a job.
    int32_t TroopIndex = 0;
    NonSequenceSetId SoldierId;
    /// Changes whenever the job has computed a position.
    uint32_t Version = 0;
    bool hasAttackTarget = false;
    float formationMoveSpeed = 0;
    /// The greatest speed that was asked of it since it last stood still.
    float moveSpeed = 0;
    float modelScale = 0;
    /// Its slot, in the troop's space and in the world.
    float3 Formation{};
    float3 Position{};
    float3 TargetPosition{};
    float3 AttackTargetPosition{};
    quaternion TargetRotation;
    SoldierAnimation Animation = SoldierAnimation::Idle;
    quaternion Rotation;
};

/// Moves and turns each soldier towards its slot, and picks its animation and the point that it attacks.
struct SoldierUpdateJob {
    /// Writes only soldier `index`.
    void Execute(int index) const;

    void CalcStateInfo(TroopSoldierJobInfo& soldier, const TroopJobInfo& troop) const;
    /// About the vertical alone, until it arrives.
    quaternion ApplyRotation(quaternion rotation, quaternion targetRotation, float angleSpeed) const;
    void FindAttackTarget(TroopSoldierJobInfo& soldier, const TroopJobInfo& troop) const;

    float deltaTime = 0;
    std::span<const TroopJobInfo> m_JobTroopArray;
    std::span<TroopSoldierJobInfo> m_JobSoldierArray;
};

} // namespace orrin
