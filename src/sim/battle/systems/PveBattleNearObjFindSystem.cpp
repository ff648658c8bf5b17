/*
 * Answers each standing request with the nearest placed entity that matches its masks. Requests
 * and results are kept in two sets, and a result carries the id of its request, which is how the
 * job joins the two. In each frame both sets are copied into the container, the parallel job reads
 * the request copy and overwrites the result copy, and the end step writes the results back to
 * their set. The job also reads the transforms and `PlacedObjects`, so `preJobHandle` has to cover
 * the entities' job that fills them.
 */
#include "sim/battle/systems/PveBattleNearObjFindSystem.h"

namespace orrin::PveBattleStatic {
namespace {

constexpr int32_t k_InitialCapacity = 100;
constexpr int k_BatchSize = 16;

struct FindNearTargetJob {
    void operator()(int index) const {
        PveBattleNearObjFindResult& result = container.NearObjectFindResult[index].Value;
        // Reset before the lookups, so that a request that is gone, or whose searcher has no
        // transform, ends with an empty id at `k_MaxFloat` and not with the last frame's answer.
        result = {result.RequestId, {}, k_MaxFloat};
        const PveBattleObjectFindRequest* request = FindInSlot(container.NearObjectFindRequest, result.RequestId);
        if (const auto* searcher = request ? FindInSlot(container.TransformInfoArray, request->transformId) : nullptr) {
            result = Search(*request, searcher->position, result);
        }
    }

    PveBattleNearObjFindResult Search(PveBattleObjectFindRequest request, float3 from,
                                      PveBattleNearObjFindResult best) const {
        for (const auto& [object, position] : container.PlacedObjects) {
            const float distance = Distance(from, position);
            // The strict comparison keeps the first of equals: at distances 5, 3 and 3 the first 3
            // replaces the 5, and the second does not replace it. The searcher is known by its
            // transform, so another entity on the same transform is passed over too.
            if (distance < best.nearTargetObjDistance && object.transformId != request.transformId &&
                object.Matches(request.targetObjTypeMask, request.targetObjCampMask)) {
                best.nearTargetObjId = object.objId;
                best.nearTargetObjDistance = distance;
            }
        }
        return best;
    }

    const PveBattleNativeContainer& container;
};

} // namespace

void PveBattleObjectFindRequestHandle::SetTargetObjTypeMask(int32_t mask) const {
    if (IsVaild()) {
        m_Request->targetObjTypeMask = mask;
    }
}

void PveBattleObjectFindRequestHandle::SetTargetObjCampMask(int32_t mask) const {
    if (IsVaild()) {
        m_Request->targetObjCampMask = mask;
    }
}

void PveBattleObjectFindRequestHandle::Dispose() {
    m_Request.Dispose();
    m_Result.Dispose();
}

PveBattleObjectFindRequestHandle PveBattleNearObjFindSystem::CreateNearTargetFindRequest(
    int32_t objTypeMask, int32_t objCampMask, const PveBattleTransformHandle& transformHandle) {
    // Added first, because the result record has to store this id. `Deref` also guards the plain
    // use of `m_TotalResult` below, as both sets are made and dropped together.
    const NonSequenceSetId requestId =
        Deref(m_TotalRequest).Add({objTypeMask, objCampMask, transformHandle.transformId()});
    return {{requestId, m_TotalRequest}, {m_TotalResult->Add({.RequestId = requestId}), m_TotalResult}};
}

void PveBattleNearObjFindSystem::Create() {
    m_TotalRequest = std::make_shared<NativeNonSequenceSet<PveBattleObjectFindRequest>>(k_InitialCapacity);
    m_TotalResult = std::make_shared<NativeNonSequenceSet<PveBattleNearObjFindResult>>(k_InitialCapacity);
}

void PveBattleNearObjFindSystem::AllocContainer(PveBattleNativeContainer& container) {
    container.NearObjectFindRequest = TakeSnapshot(Deref(m_TotalRequest));
    container.NearObjectFindResult = TakeSnapshot(*m_TotalResult);
}

JobHandle PveBattleNearObjFindSystem::BeginJobSystem(PveBattleNativeContainer& container, float,
                                                     JobHandle preJobHandle) {
    const int count = container.NearObjectFindResult.length();
    // Call i writes only result i, so the batches need no lock. The job holds the container by
    // reference, which must therefore outlive it.
    return count > 0 ? Jobs::ScheduleParallelFor(count, k_BatchSize, FindNearTargetJob{container}, preJobHandle)
                     : preJobHandle;
}

void PveBattleNearObjFindSystem::EndJobSystem(PveBattleNativeContainer& container) {
    Deref(m_TotalResult).SetNativeArray(container.NearObjectFindResult);
}

void PveBattleNearObjFindSystem::FreeContainer(PveBattleNativeContainer& container) {
    container.NearObjectFindRequest.Dispose();
    container.NearObjectFindResult.Dispose();
}

void PveBattleNearObjFindSystem::Release(PveBattleNativeContainer&) {
    ClearAndDrop(m_TotalRequest);
    ClearAndDrop(m_TotalResult);
}

} // namespace orrin::PveBattleStatic
