/*
 * Runs a battle frame in two halves that share one `Frame`. The first takes all snapshots and
 * chains the jobs; the second waits for them, delivers the results and frees the snapshots.
 * `m_JobRunning` keeps the halves in turn, and `m_IsEnding` stops a handler from starting a frame
 * during the second.
 */
#include "sim/battle/PveBattleJobSystem.h"

#include "core/app/OrrinTime.h"
#include "core/logging/LOG.h"

namespace orrin::PveBattleStatic {

PveBattleJobSystem::PveBattleJobSystem() {
    m_Frame->m_UpdateList = {ORCASystem,     CombatEntitySystem, TransformSystem,
                             NearFindSystem, ObstacleSystem,     CollisionSystem};
}

void PveBattleJobSystem::Init() {
    for (const auto& system : m_Frame->m_UpdateList) {
        system->Create();
    }
}

void PveBattleJobSystem::BeginJobSystem() {
    if (m_JobRunning || m_Frame->m_IsEnding) {
        LOG::ERROR("PveBattleJobSystem is running!!Call EndJobSystem first!");
        return;
    }
    m_Frame->ForEachSystem(&IPveBattleJobSystem::AllocContainer);
    m_JobRunning = true;
    for (const auto& system : m_Frame->m_UpdateList) {
        // Passing each handle to the next leaves one at the end that covers all the jobs.
        m_JobHandle = system->BeginJobSystem(m_Frame->m_Container, OrrinTime::deltaTime, m_JobHandle);
    }
}

void PveBattleJobSystem::EndJobSystem() {
    if (!m_JobRunning) {
        LOG::ERROR("PveBattleJobSystem is not running!!Call BeginJobSystem first!");
        return;
    }
    CompleteJobs();

    // A handler may destroy this object, so nothing below may touch a member.
    const std::shared_ptr<Frame> frame = m_Frame;
    frame->m_IsEnding = true;
    frame->ForEachSystem(&IPveBattleJobSystem::EndJobSystem);
    frame->ForEachSystem(&IPveBattleJobSystem::FreeContainer);
    frame->m_IsEnding = false;
}

void PveBattleJobSystem::Release() {
    if (m_JobRunning) {
        CompleteJobs();
    }
    // During the end step the container is still in use, and `EndJobSystem` frees it itself.
    if (!m_Frame->m_IsEnding) {
        m_Frame->ForEachSystem(&IPveBattleJobSystem::FreeContainer);
    }
    for (auto system = m_Frame->m_UpdateList.rbegin(); system != m_Frame->m_UpdateList.rend(); ++system) {
        (*system)->Release(m_Frame->m_Container);
    }
}

void PveBattleJobSystem::Frame::ForEachSystem(void (IPveBattleJobSystem::*phase)(PveBattleNativeContainer&)) {
    for (const auto& system : m_UpdateList) {
        (*system.*phase)(m_Container);
    }
}

void PveBattleJobSystem::CompleteJobs() {
    m_JobRunning = false;
    // The empty handle left behind lets the next frame's chain start without the old jobs.
    std::exchange(m_JobHandle, {}).Complete();
    TransformSystem->ApplyPoses(m_Frame->m_Container);
}

} // namespace orrin::PveBattleStatic
