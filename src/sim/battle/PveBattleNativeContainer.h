#pragma once

#include <vector>

#include "core/containers/NativeNonSequenceSet.h"
#include "sim/battle/PveBattleRecords.h"
#include "sim/crowd/ORCAJobContainer.h"

namespace orrin::PveBattleStatic {

/// The records of one set, in the order of their slots.
template <class T>
using Snapshot = NativeArray<KeyValueInfo<NonSequenceSetId, T>>;

/// The record in the slot that `id` names, whatever its version; null when there is none.
template <class T>
T* FindInSlot(Snapshot<T> snapshot, NonSequenceSetId id) {
    int32_t position = 0;
    KeyValueInfo<NonSequenceSetId, T> entry;
    return NativeUtil::BinarySearch(snapshot, id.Index, position, entry) ? &snapshot[position].Value : nullptr;
}

/// This frame's snapshot of a set; not created when that is empty.
template <class T>
Snapshot<T> TakeSnapshot(const NativeNonSequenceSet<T>& set) {
    return set.Count() > 0 ? set.GetVaildNativeArray(AllocationKind::JobTemporary) : Snapshot<T>();
}

/// An entity, and where this frame has moved it.
struct PlacedObject {
    PveBattleSceneObjectJobInfo info;
    float3 position;
};

/// All that the jobs of one frame work on. Each sub-system fills and frees its own part; the vectors keep their
/// capacity.
struct PveBattleNativeContainer {
    Snapshot<PveBattleTransformJobInfo> TransformInfoArray;
    ORCA::ORCAJobContainer ORCAContainer;
    /// Kept from frame to frame, until an obstacle is added or removed.
    Snapshot<PveBattleSceneObstacleJobInfo> ObstaclesArray;
    Snapshot<PveBattleSceneObjectJobInfo> SceneObjectArray;
    /// The entities that have a transform, joined with it once for all the queries that follow.
    std::vector<PlacedObject> PlacedObjects;
    Snapshot<PveBattleCollisionJobInfo> Collisions;
    /// The hits of each entry of `Collisions`.
    std::vector<std::vector<PveBattleCollisionInfo>> CollisionEventResult;
    Snapshot<PveBattleNearObjFindResult> NearObjectFindResult;
    Snapshot<PveBattleObjectFindRequest> NearObjectFindRequest;
};

/// One sub-system of a `PveBattleJobSystem`, with its phases in the order in which they are called.
class IPveBattleJobSystem : NonCopyable {
public:
    virtual ~IPveBattleJobSystem() = default;

    virtual void Create() = 0;
    /// Takes this frame's snapshots.
    virtual void AllocContainer(PveBattleNativeContainer& container) = 0;
    /// Schedules its job after `preJobHandle`, and answers a handle that covers both.
    virtual JobHandle BeginJobSystem(PveBattleNativeContainer& container, float deltaTime, JobHandle preJobHandle) = 0;
    /// The jobs are complete: writes their results back, or delivers them.
    virtual void EndJobSystem(PveBattleNativeContainer& container) = 0;
    virtual void FreeContainer(PveBattleNativeContainer& container) = 0;
    /// Drops every record. May come before `Create`, and more than once.
    virtual void Release(PveBattleNativeContainer& container) = 0;
};

/// Empties a set that handles may still share, so that they are stale, and lets go of it.
template <class Set>
void ClearAndDrop(std::shared_ptr<Set>& set) {
    if (set) {
        std::exchange(set, nullptr)->Clear();
    }
}

} // namespace orrin::PveBattleStatic
