#pragma once

#include "sim/battle/systems/PveBattleTransformSystem.h"

namespace orrin::PveBattleStatic {

/// One that is not valid reads as zeros and ignores writes.
class PveBattleObjectFindRequestHandle {
public:
    PveBattleObjectFindRequestHandle() = default;
    PveBattleObjectFindRequestHandle(RecordEntry<PveBattleObjectFindRequest> request,
                                     RecordEntry<PveBattleNearObjFindResult> result)
        : m_Request(std::move(request)), m_Result(std::move(result)) {}

    bool IsVaild() const { return m_Request.IsVaild() && m_Result.IsVaild(); }

    /// As of the last end step.
    PveBattleNearObjFindResult Result() const { return IsVaild() ? *m_Result : PveBattleNearObjFindResult(); }

    /// A change counts from the next begin step.
    int32_t targetObjTypeMask() const { return IsVaild() ? m_Request->targetObjTypeMask : 0; }
    void SetTargetObjTypeMask(int32_t mask) const;
    int32_t targetObjCampMask() const { return IsVaild() ? m_Request->targetObjCampMask : 0; }
    void SetTargetObjCampMask(int32_t mask) const;

    void Dispose();

private:
    RecordEntry<PveBattleObjectFindRequest> m_Request;
    RecordEntry<PveBattleNearObjFindResult> m_Result;
};

/// Answers standing requests for the nearest entity, afresh in every frame. A searcher does not find itself, and of
/// equally near entities the one in the lowest slot wins.
class PveBattleNearObjFindSystem final : public IPveBattleJobSystem {
public:
    /// Throws outside `Init` and `Release`.
    PveBattleObjectFindRequestHandle CreateNearTargetFindRequest(int32_t objTypeMask, int32_t objCampMask,
                                                                 const PveBattleTransformHandle& transformHandle);

private:
    void Create() override;
    void AllocContainer(PveBattleNativeContainer& container) override;
    JobHandle BeginJobSystem(PveBattleNativeContainer& container, float deltaTime, JobHandle preJobHandle) override;
    void EndJobSystem(PveBattleNativeContainer& container) override;
    void FreeContainer(PveBattleNativeContainer& container) override;
    void Release(PveBattleNativeContainer& container) override;

    std::shared_ptr<NativeNonSequenceSet<PveBattleObjectFindRequest>> m_TotalRequest;
    std::shared_ptr<NativeNonSequenceSet<PveBattleNearObjFindResult>> m_TotalResult;
};

} // namespace orrin::PveBattleStatic
