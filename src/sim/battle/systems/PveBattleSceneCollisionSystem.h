#pragma once

#include "core/containers/HeapNonSequenceSet.h"
#include "sim/battle/PveBattleNativeContainer.h"
#include "sim/battle/SetEntry.h"

namespace orrin::PveBattleStatic {

class IPveBattleCollisionEventHandle {
public:
    virtual ~IPveBattleCollisionEventHandle() = default;

    /// Called in the end step of a frame with hits, which last only for the call. It may do anything to the battle but
    /// begin its next frame; what it throws is logged.
    virtual void OnPveBattleCollisionEvent(PveBattleCollisionsResultPerObject eventResult) = 0;
};

using CollisionHandlerSet = HeapNonSequenceSet<std::shared_ptr<IPveBattleCollisionEventHandle>>;

class PveBattleCollisionHandle {
public:
    PveBattleCollisionHandle() = default;
    PveBattleCollisionHandle(RecordEntry<PveBattleCollisionJobInfo> collision, SetEntry<CollisionHandlerSet> callBack)
        : m_Collision(std::move(collision)), m_CallBack(std::move(callBack)) {}

    bool IsVaild() const { return m_Collision.IsVaild() && m_CallBack.IsVaild(); }

    /// The handler is not called again, not even for a frame that is running.
    void Dispose() {
        m_Collision.Dispose();
        m_CallBack.Dispose();
    }

private:
    RecordEntry<PveBattleCollisionJobInfo> m_Collision;
    SetEntry<CollisionHandlerSet> m_CallBack;
};

/// Tests standing requests against the obstacles and the entities in every frame, and hands each its hits.
class PveBattleSceneCollisionSystem final : public IPveBattleJobSystem {
public:
    PveBattleSceneCollisionSystem();

    /// Without a handler, nothing is added and the handle is empty.
    PveBattleCollisionHandle CreatePveBattleCollision(PveBattleCollisionJobInfo info,
                                                      std::shared_ptr<IPveBattleCollisionEventHandle> handle);

private:
    void Create() override {}
    void AllocContainer(PveBattleNativeContainer& container) override;
    JobHandle BeginJobSystem(PveBattleNativeContainer& container, float deltaTime, JobHandle preJobHandle) override;
    void EndJobSystem(PveBattleNativeContainer& container) override;
    void FreeContainer(PveBattleNativeContainer& container) override;
    void Release(PveBattleNativeContainer& container) override;

    const std::shared_ptr<NativeNonSequenceSet<PveBattleCollisionJobInfo>> m_TotalCollisionInfo;
    const std::shared_ptr<CollisionHandlerSet> m_TotalCollisionEventHandle;
};

} // namespace orrin::PveBattleStatic
