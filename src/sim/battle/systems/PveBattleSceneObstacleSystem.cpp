/*
 * Keeps the obstacles and gives the jobs a persistent snapshot of them, rebuilt only after a
 * change and otherwise reused from frame to frame. Snapshot and set point at the same vertex
 * blocks, so removing an obstacle does not free its block but queues it until the next rebuild or
 * `RemoveAll`.
 */
#include "sim/battle/systems/PveBattleSceneObstacleSystem.h"

namespace orrin {

void PveBattleStatic::PveBattleObstacleHandle::Dispose() {
    if (m_System) {
        m_System->RemoveObject(m_Id);
    }
    *this = {};
}

PveBattleStatic::PveBattleObstacleHandle PveBattleSceneObstacleSystem::AddObject(std::span<const float2> vertices) {
    m_NeedUpdate = true;
    // The handle shares ownership of the system, which must itself be held by a `shared_ptr`, or
    // `shared_from_this` throws.
    return {m_TotalObstacle.Add(Obstacle(vertices)), shared_from_this()};
}

void PveBattleSceneObstacleSystem::RemoveObject(NonSequenceSetId id) {
    // The removed record is handed back for its vertex pointer. When nothing was removed nothing
    // is queued, so no block is freed twice.
    if (Obstacle removed; m_TotalObstacle.Remove(id, removed)) {
        m_WaitReleasePtr.push_back(removed.pVertices);
        m_NeedUpdate = true;
    }
}

void PveBattleSceneObstacleSystem::TransformVertices(float3 position, quaternion rotation,
                                                     std::span<const float2> localVertices,
                                                     std::span<float2> worldVertices) {
    const quaternion heading = AngleAxis(Yaw(rotation), k_Up);
    for (size_t i = 0; i < localVertices.size(); ++i) {
        At(worldVertices, i) = XZ(position + heading * FromXZ(localVertices[i]));
    }
}

void PveBattleSceneObstacleSystem::TransformVertices(Ref<Transform> transform, std::span<const float2> localVertices,
                                                     std::vector<float2>& worldVertices) {
    worldVertices.resize(localVertices.size());
    TransformVertices(transform->position(), transform->rotation(), localVertices, worldVertices);
}

void PveBattleSceneObstacleSystem::CopyValue(NativeArray<ObstacleSet::Element> src, NativeArray<Obstacle> dst) {
    size_t count = 0;
    for (const ObstacleSet::Element& element : src) {
        if (element.IsVaild()) {
            // Closes the gaps: obstacles in slots 0 and 2 go to places 0 and 1.
            dst[count++] = element.Value;
        }
    }
}

void PveBattleSceneObstacleSystem::AllocContainer(Container& container) {
    // The exchange stands first so that the flag is cleared even when the snapshot is missing
    // anyway.
    if (std::exchange(m_NeedUpdate, false) || !container.ObstaclesArray.isCreated()) {
        ClearPtrCache();
        container.ObstaclesArray.Dispose();
        container.ObstaclesArray = m_TotalObstacle.GetVaildNativeArray(AllocationKind::Persistent);
    }
}

void PveBattleSceneObstacleSystem::Release(Container& container) {
    container.ObstaclesArray.Dispose();
    RemoveAll();
}

void PveBattleSceneObstacleSystem::ClearPtrCache() {
    for (float2* vertices : m_WaitReleasePtr) {
        NativeMemory::Free(vertices, AllocationKind::Persistent);
    }
    m_WaitReleasePtr.clear();
}

void PveBattleSceneObstacleSystem::RemoveAll() {
    // The pointers are collected before the set is cleared, as its records hold them.
    for (const auto& [id, obstacle] : m_TotalObstacle) {
        m_WaitReleasePtr.push_back(obstacle.pVertices);
    }
    m_TotalObstacle.Clear();
    ClearPtrCache();
}

} // namespace orrin
