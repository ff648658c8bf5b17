#pragma once

#include "engine/jobs/TransformJob.h"
#include "sim/crowd/ORCAJobContainer.h"
#include "sim/crowd/ORCAObstacleMonoBase.h"

namespace orrin {

class ZombieCreater;
class ZombieObject;

/// A horde: the root of a template whose children are `ZombieCreater`s. It has a crowd of its own, and moves only when
/// a timeline's clip calls `OnUpdate`. Main thread only.
class ZombieManager : public ORCA::ORCASceneMonoBase {
public:
    /// From `Kill` until the horde destroys its object, in driven time.
    static constexpr float k_DyingSeconds = 3;

    std::shared_ptr<ORCA::ORCAScene> ORCAScene() const override { return m_ORCAScene; }

    /// Steps the zombies and schedules their move, which the late update completes. Does nothing before it has started.
    void OnUpdate(float deltaTime);
    void OnPause() const;
    void Kill();
    bool isKill() const { return m_IsKill; }
    void CompleteJob();

    /// For the spawners and zombies, inside `OnUpdate` or before it first runs.
    void AddCreater(Ref<ZombieCreater> zombieCreater) { m_ZombieCreaterList.push_back(zombieCreater); }
    void AddRange(std::span<const std::shared_ptr<ZombieObject>> zombies);
    void UpdateTargetPos(const ZombieObject& zombieObject);

    /// These two do nothing: destroy the object.
    void Dispose() const {}
    static void Release() {}

private:
    /// Puts each model on its agent, facing its target.
    struct ZombieMoveJob {
        void operator()(int index, TransformAccess& transform) const;

        NativeArray<ORCA::AgentEntry> agents;
        std::span<const NonSequenceSetId> agentIds;
        std::span<const float3> zombieObjectTargetArray;
    };

    void OnWake() override;
    void OnStart() override { m_IsInit = true; }
    void OnLateFrame() override { CompleteJob(); }
    void OnDestroying() override;

    void ScheduleMove(float deltaTime);

    std::shared_ptr<ORCA::ORCAScene> m_ORCAScene;
    std::vector<Ref<ZombieCreater>> m_ZombieCreaterList;
    /// These four are in the order of spawning.
    std::vector<std::shared_ptr<ZombieObject>> m_TotalList;
    std::vector<NonSequenceSetId> m_AgentIdArray;
    std::vector<float3> m_ZombieObjectTargetArray;
    TransformAccessArray m_TransformAccessArray;

    ORCA::ORCAJobContainer m_AgentContainer;
    JobHandle m_ZombieJobHandle;
    bool m_IsInit = false;
    bool m_IsKill = false;
    float m_Timer = 0;
};

} // namespace orrin
