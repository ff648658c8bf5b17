/*
 * Moves the soldiers of all troops once per frame, in a job that works on copies of their state.
 * `BeginUpdate` fills the arrays from the troops and schedules the job; `EndUpdate` waits for it
 * and hands each result back by the soldier's id. In between, the arrays belong to the job. A
 * soldier that fades out leaves the id set at once and waits in a second list until its animation
 * has ended.
 */
#include "sim/troops/TroopSoldierManager.h"

#include "core/app/Core.h"
#include "core/app/OrrinTime.h"
#include "core/util/LayerUtil.h"
#include "sim/troops/TroopRenderObject.h"
#include "sim/troops/TroopSoldier.h"

namespace orrin {
namespace {

constexpr int32_t k_SoldierCapacity = 500;
constexpr int32_t k_TroopCapacity = 30;
constexpr int k_BatchSize = 8;

} // namespace

void TroopSoldierManager::OnCreate() {
    m_TotalSoldier.emplace(k_SoldierCapacity);
    m_TotalTroop.emplace(k_TroopCapacity);
    m_RootTransform = Core::GetRoot("TroopSoldierRender");
}

void TroopSoldierManager::OnRelease() {
    m_JobHandle.Complete();
    m_JobRunning = false;
    Clear();
}

std::shared_ptr<TroopSoldier> TroopSoldierManager::CreateSoldier(const BattleModelInfo& modelInfo,
                                                                 TroopSoldierJobInfo jobInfo, int32_t renderLayer,
                                                                 Ref<Transform> parent, Ref<Transform> troopTransform) {
    const int32_t layer = renderLayer == k_DefaultLayer ? LayerUtil::Layer_SceneRender : renderLayer;
    std::shared_ptr<TroopSoldier> soldier =
        TroopSoldier::Create(modelInfo, layer, parent ? parent : m_RootTransform, troopTransform);
    // The id is put into `jobInfo` before `Init`, which carries it into the soldier; results find
    // their way back by it.
    jobInfo.SoldierId = Deref(m_TotalSoldier).Add(soldier);
    try {
        soldier->Init(jobInfo);
    } catch (...) {
        // Otherwise it would stay in the set for good, in no row, and each new attempt would add another.
        RemoveSoldier(soldier, true);
        throw;
    }
    return soldier;
}

void TroopSoldierManager::RemoveSoldier(const std::shared_ptr<TroopSoldier>& soldier, bool release) {
    // Without its id the soldier is no longer found by `EndUpdate`, so a result still under way
    // for it is dropped. A fading soldier is from here on held by `m_WaitRemoveSoldier`.
    Deref(m_TotalSoldier).Remove(std::exchange(Deref(soldier).GetJobInfo().SoldierId, {}));
    if (release) {
        soldier->Release();
    } else {
        soldier->BeginHideAnim();
        m_WaitRemoveSoldier.push_back(soldier);
    }
}

void TroopSoldierManager::BeginUpdate() {
    // What runs between the two updates may have thrown, and left the last job with the arrays.
    m_JobHandle.Complete();
    m_JobRunning = false;
    m_JobTroopArray.clear();
    m_JobSoldierArray.clear();
    if (Deref(m_TotalSoldier).Count() == 0) {
        return;
    }

    const SoldierJobInfoCollect collect = [this](const TroopSoldierJobInfo& soldier) {
        OnSoldierJobInfoCreate(soldier);
    };
    for (const auto& [id, troop] : *m_TotalTroop) {
        // The size is read before the push, so it is the index this troop is about to get: the
        // third troop stamps 2 on its soldiers, and its own entry lands at 2.
        m_JobTroopArray.push_back(troop->CollectSoldier(static_cast<int32_t>(m_JobTroopArray.size()), collect));
    }
    // Both arrays must be complete here, as growing them later could move the elements under the
    // running job. The lambda takes its own copy of `job`, which ends with this method.
    const SoldierUpdateJob job{OrrinTime::deltaTime, m_JobTroopArray, m_JobSoldierArray};
    m_JobHandle = Jobs::ScheduleParallelFor(static_cast<int>(m_JobSoldierArray.size()), k_BatchSize,
                                            [job](int index) { job.Execute(index); });
    m_JobRunning = true;
}

void TroopSoldierManager::EndUpdate() {
    // This comes before the check for a job, so that fades still finish when no soldier is left in
    // the set.
    ReleaseFadedSoldiers();
    if (!std::exchange(m_JobRunning, false)) {
        return;
    }
    m_JobHandle.Complete();
    for (const TroopSoldierJobInfo& result : m_JobSoldierArray) {
        // Not a shared copy: that costs two atomic writes per soldier, and a soldier that a callback releases lives on
        // in its pool until the end of the frame.
        if (m_TotalSoldier->Contains(result.SoldierId)) {
            TroopSoldier& soldier = *(*m_TotalSoldier)[result.SoldierId];
            soldier.RefreshJobInfo(result);
        }
    }
}

void TroopSoldierManager::Clear() {
    for (const std::shared_ptr<TroopSoldier>& soldier : std::exchange(m_WaitRemoveSoldier, {})) {
        soldier->Release();
    }
}

void TroopSoldierManager::ReleaseFadedSoldiers() {
    // Going backwards, an erase shifts only entries already looked at: erasing index 2 of 4 moves
    // the last one to 2, and the loop goes on with 1. The local pointer keeps the soldier alive
    // past the erase.
    for (auto i = std::ssize(m_WaitRemoveSoldier) - 1; i >= 0; --i) {
        if (const std::shared_ptr<TroopSoldier> soldier = At(m_WaitRemoveSoldier, i); !soldier->HideAnimPlaying()) {
            m_WaitRemoveSoldier.erase(m_WaitRemoveSoldier.begin() + i);
            soldier->Release();
        }
    }
}

} // namespace orrin
