/*
 * Runs a horde frame by frame. Each update finishes the jobs of the last one, lets the spawners
 * act, and then schedules the crowd's move, followed by a job that copies the agents' places to
 * the transforms. After `Kill` no more moves are scheduled, and the object destroys itself once
 * the dying time is over.
 */
#include "sim/hordes/ZombieManager.h"

#include "engine/scene/SceneObject.h"
#include "sim/crowd/ORCAScene.h"
#include "sim/hordes/ZombieObject.h"

namespace orrin {

void ZombieManager::ZombieMoveJob::operator()(int index, TransformAccess& transform) const {
    // Agents are not in the order of the transforms, so each is looked up by id. If it no longer
    // exists, the transform stays as it is.
    const auto agent = std::find_if(agents.begin(), agents.end(),
                                    [&](const ORCA::AgentEntry& entry) { return entry.Key == agentIds[index]; });
    if (agent != agents.end()) {
        const float3 target = zombieObjectTargetArray[index];
        // The crowd is flat: its y is the world's z, and the height comes from the target. Both
        // points then share a height, so the zombie turns without tilting.
        const float3 position{agent->Value.position.x, target.y, agent->Value.position.y};
        transform.SetRotation(LookRotation(Normalize(target - position)));
        transform.SetPosition(position);
    }
}

void ZombieManager::OnUpdate(float deltaTime) {
    if (!m_IsInit) {
        return;
    }
    // The spawners may add transforms, ids and targets, which the running job uses, so it has to
    // end first.
    CompleteJob();
    for (size_t i = 0; i < m_ZombieCreaterList.size(); ++i) {
        if (const Ref<ZombieCreater> spawner = m_ZombieCreaterList[i]) {
            spawner->OnUpdate(deltaTime);
        }
    }
    if (!m_IsKill) {
        return ScheduleMove(deltaTime);
    }
    m_Timer += deltaTime;
    if (m_Timer >= k_DyingSeconds) {
        sceneObject()->Destroy();
    }
}

void ZombieManager::OnPause() const {
    for (const Ref<ZombieCreater> spawner : m_ZombieCreaterList) {
        if (spawner) {
            spawner->OnPause();
        }
    }
}

void ZombieManager::Kill() {
    CompleteJob();
    m_Timer = 0;
    m_IsKill = true;
    std::ranges::for_each(m_TotalList, &ZombieObject::Kill);
}

void ZombieManager::CompleteJob() {
    // The transform job reads the container's agents, so it must end before they are written back
    // and disposed of. The exchange leaves an empty container, and a second call skips this part.
    m_ZombieJobHandle.Complete();
    if (m_AgentContainer.IsVaild()) {
        m_ORCAScene->ApplyJobContainer(m_AgentContainer);
        std::exchange(m_AgentContainer, {}).Dispose();
    }
}

void ZombieManager::AddRange(std::span<const std::shared_ptr<ZombieObject>> zombies) {
    for (const std::shared_ptr<ZombieObject>& zombie : zombies) {
        // The three arrays share one index, which the move job relies on, so they must grow
        // together and in the same order.
        m_TransformAccessArray.Add(zombie->transform());
        m_AgentIdArray.push_back(zombie->AgentId());
        m_ZombieObjectTargetArray.push_back(zombie->targetPos());
        m_TotalList.push_back(zombie);
    }
}

void ZombieManager::UpdateTargetPos(const ZombieObject& zombieObject) {
    if (const auto found = std::ranges::find(m_AgentIdArray, zombieObject.AgentId()); found != m_AgentIdArray.end()) {
        m_ZombieObjectTargetArray[found - m_AgentIdArray.begin()] = zombieObject.targetPos();
    }
}

void ZombieManager::OnWake() {
    m_ORCAScene = std::make_shared<ORCA::ORCAScene>();
    m_ORCAScene->Init();
}

void ZombieManager::OnDestroying() {
    // The jobs use the transforms and agents that are given up below, so they are finished first.
    CompleteJob();
    std::ranges::for_each(std::exchange(m_TotalList, {}), &ZombieObject::Release);
    m_TransformAccessArray.Dispose();
    m_ORCAScene->Uninit();
}

void ZombieManager::ScheduleMove(float deltaTime) {
    m_AgentContainer = m_ORCAScene->GetJobContainer();
    if (m_AgentContainer.IsVaild()) {
        const JobHandle moved = m_AgentContainer.BeginMoveJob(deltaTime);
        // Depending on `moved` makes this job wait until the agents have their new positions.
        m_ZombieJobHandle = m_TransformAccessArray.Schedule(
            ZombieMoveJob{m_AgentContainer.AgentArray(), m_AgentIdArray, m_ZombieObjectTargetArray}, moved);
    }
}

} // namespace orrin
