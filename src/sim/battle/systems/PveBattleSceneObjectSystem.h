#pragma once

#include <optional>

#include "sim/battle/PveBattleNativeContainer.h"
#include "sim/battle/SetEntry.h"

namespace orrin::PveBattleStatic {

/// Its fields throw when there is no record.
class PveBattleSceneObjectHandle {
public:
    PveBattleSceneObjectHandle() = default;
    explicit PveBattleSceneObjectHandle(RecordEntry<PveBattleSceneObjectJobInfo> record)
        : m_Record(std::move(record)) {}

    bool IsVaild() const { return m_Record.IsVaild(); }

    NonSequenceSetId objId() const { return m_Record->objId; }
    int32_t agentIndex() const { return m_Record->agentIndex; }
    void SetAgentIndex(int32_t index) const { m_Record->agentIndex = index; }
    int32_t objType() const { return m_Record->objType; }
    void SetObjType(int32_t type) const { m_Record->objType = type; }
    int32_t campType() const { return m_Record->campType; }
    void SetCampType(int32_t camp) const { m_Record->campType = camp; }

    void Release() { m_Record.Dispose(); }

private:
    RecordEntry<PveBattleSceneObjectJobInfo> m_Record;
};

/// The combat entities. Every frame each takes its transform to its agent, on the ground, and turns it towards its
/// target rotation. Its operations throw outside `Init` and `Release`.
class PveBattleSceneObjectSystem final : public IPveBattleJobSystem {
public:
    /// A copy of the entities for the game's own jobs, which the game releases.
    struct NativeContainer {
        explicit NativeContainer(const PveBattleSceneObjectSystem& manager)
            : ObjectJobInfoArray(TakeSnapshot(Deref(manager.m_TotalObject))) {}

        bool IsVaild() const { return ObjectJobInfoArray.isCreated(); }
        int32_t objCount() const { return ObjectJobInfoArray.length(); }
        void Release() { ObjectJobInfoArray.Dispose(); }

        Snapshot<PveBattleSceneObjectJobInfo> ObjectJobInfoArray;
    };

    /// An entity whose transform is gone is passed over by every job.
    PveBattleSceneObjectHandle CreateObject(NonSequenceSetId objId, NonSequenceSetId transformId,
                                            PveBattleSceneObjectJobInfo jobInfo);

private:
    void Create() override;
    void AllocContainer(PveBattleNativeContainer& container) override;
    JobHandle BeginJobSystem(PveBattleNativeContainer& container, float deltaTime, JobHandle preJobHandle) override;
    void EndJobSystem(PveBattleNativeContainer& container) override;
    void FreeContainer(PveBattleNativeContainer& container) override;
    void Release(PveBattleNativeContainer& container) override;

    std::shared_ptr<NativeNonSequenceSet<PveBattleSceneObjectJobInfo>> m_TotalObject;
    /// The job's working memory: where the agent of each slot has moved.
    std::vector<std::optional<float2>> m_AgentPositions;
};

} // namespace orrin::PveBattleStatic
