#pragma once

#include <optional>

#include "core/app/SingletonObj.h"
#include "core/containers/HeapNonSequenceSet.h"
#include "engine/jobs/Jobs.h"
#include "engine/scene/Transform.h"
#include "sim/troops/SoldierUpdateJob.h"

namespace orrin {

struct BattleModelInfo;
class TroopRenderObject;
class TroopSoldier;

/// Keeps all troops and soldiers, and moves the soldiers in a job that runs beside the game stage's late update. The
/// game uses `TroopRenderObject`, and not between `BeginUpdate` and `EndUpdate`. Main thread only.
class TroopSoldierManager : public SingletonObj<TroopSoldierManager> {
public:
    static constexpr int32_t MAX_ROW_COUNT = 10;
    static constexpr int32_t ROW_MAX_MODEL_COUNT = 10;
    static constexpr int32_t k_DefaultLayer = -1;

    NonSequenceSetId AddTroop(std::shared_ptr<TroopRenderObject> obj) {
        return Deref(m_TotalTroop).Add(std::move(obj));
    }
    void RemoveTroop(NonSequenceSetId id) { Deref(m_TotalTroop).Remove(id); }

    /// Only a soldier that a row keeps is moved. No parent means the manager's root. A soldier that fails to start goes
    /// back to the pool, and the error propagates.
    std::shared_ptr<TroopSoldier> CreateSoldier(const BattleModelInfo& modelInfo, TroopSoldierJobInfo jobInfo,
                                                int32_t renderLayer, Ref<Transform> parent,
                                                Ref<Transform> troopTransform);
    /// Without `release` it fades out first.
    void RemoveSoldier(const std::shared_ptr<TroopSoldier>& soldier, bool release);

    /// Gathers the troops and schedules the job.
    void BeginUpdate();
    /// Frees the soldiers that have faded, and hands the job's results to the others.
    void EndUpdate();
    /// Frees the fading soldiers at once.
    void Clear();

    void OnSoldierJobInfoCreate(const TroopSoldierJobInfo& jobInfo) { m_JobSoldierArray.push_back(jobInfo); }

private:
    void OnCreate() override;
    /// Troops are the game's to release.
    void OnRelease() override;

    void ReleaseFadedSoldiers();

    std::optional<HeapNonSequenceSet<std::shared_ptr<TroopSoldier>>> m_TotalSoldier;
    std::optional<HeapNonSequenceSet<std::shared_ptr<TroopRenderObject>>> m_TotalTroop;
    std::vector<std::shared_ptr<TroopSoldier>> m_WaitRemoveSoldier;
    Ref<Transform> m_RootTransform;

    JobHandle m_JobHandle;
    bool m_JobRunning = false;
    /// Filled anew in each frame.
    std::vector<TroopJobInfo> m_JobTroopArray;
    std::vector<TroopSoldierJobInfo> m_JobSoldierArray;
};

} // namespace orrin
