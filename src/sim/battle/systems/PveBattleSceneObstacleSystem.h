#pragma once

#include "engine/scene/Transform.h"
#include "sim/battle/PveBattleNativeContainer.h"

namespace orrin {

class PveBattleSceneObstacleSystem;

namespace PveBattleStatic {

class PveBattleObstacleHandle {
public:
    PveBattleObstacleHandle() = default;
    PveBattleObstacleHandle(NonSequenceSetId id, std::shared_ptr<PveBattleSceneObstacleSystem> system)
        : m_Id(id), m_System(std::move(system)) {}

    bool IsVaild() const { return m_System && m_Id.IsVaild(); }

    /// Removes the obstacle, and empties the handle.
    void Dispose();

private:
    NonSequenceSetId m_Id;
    std::shared_ptr<PveBattleSceneObstacleSystem> m_System;
};

} // namespace PveBattleStatic

/// The obstacles that collision requests can hit. The crowd has its own. They may be changed while a frame runs.
class PveBattleSceneObstacleSystem final : public PveBattleStatic::IPveBattleJobSystem,
                                           public std::enable_shared_from_this<PveBattleSceneObstacleSystem> {
public:
    using Obstacle = PveBattleStatic::PveBattleSceneObstacleJobInfo;
    using ObstacleSet = NativeNonSequenceSet<Obstacle>;

    ~PveBattleSceneObstacleSystem() override { RemoveAll(); }

    /// A closed ring of world (x, z) points, which is copied.
    PveBattleStatic::PveBattleObstacleHandle AddObject(std::span<const float2> vertices);
    void RemoveObject(NonSequenceSetId id);

    /// From local to world ground points; only the heading of `rotation` counts. What fits is written before too short
    /// an output throws.
    static void TransformVertices(float3 position, quaternion rotation, std::span<const float2> localVertices,
                                  std::span<float2> worldVertices);
    /// The same with a transform's pose, into a list that it resizes.
    static void TransformVertices(Ref<Transform> transform, std::span<const float2> localVertices,
                                  std::vector<float2>& worldVertices);

    /// Copies the occupied slots' obstacles to the front of `dst`; throws when they do not fit.
    static void CopyValue(NativeArray<ObstacleSet::Element> src, NativeArray<Obstacle> dst);

private:
    using Container = PveBattleStatic::PveBattleNativeContainer;

    static constexpr int32_t k_InitialCapacity = 20;

    void Create() override {}
    void AllocContainer(Container& container) override;
    JobHandle BeginJobSystem(Container&, float, JobHandle preJobHandle) override { return preJobHandle; }
    void EndJobSystem(Container&) override {}
    void FreeContainer(Container&) override {}
    void Release(Container& container) override;

    /// Only while no job runs and no snapshot points at the blocks.
    void ClearPtrCache();
    void RemoveAll();

    bool m_NeedUpdate = false;
    /// The vertices of removed obstacles, which the snapshot may still point at.
    std::vector<float2*> m_WaitReleasePtr;
    ObstacleSet m_TotalObstacle{k_InitialCapacity};
};

} // namespace orrin
