#pragma once

#include "sim/battle/systems/PveBattleNearObjFindSystem.h"
#include "sim/battle/systems/PveBattleOrcaSystem.h"
#include "sim/battle/systems/PveBattleSceneCollisionSystem.h"
#include "sim/battle/systems/PveBattleSceneObjectSystem.h"
#include "sim/battle/systems/PveBattleSceneObstacleSystem.h"
#include "sim/battle/systems/PveBattleTransformSystem.h"

namespace orrin::PveBattleStatic {

/// One battle's simulation on the workers: the crowd moves, the entities follow it, and then the searches and collision
/// requests are answered. The game fills the sub-systems, and drives it on the main thread:
///
///     m_Battle.BeginJobSystem();  // in its update
///     m_Battle.EndJobSystem();    // in its late update
///
/// In between, the jobs see only snapshots, so records may be added and removed. But the end step overwrites what was
/// written meanwhile to an agent, a transform or an entity that already existed.
class PveBattleJobSystem : NonCopyable {
public:
    PveBattleJobSystem();
    ~PveBattleJobSystem() { Release(); }

    /// Also after `Release`, for another battle.
    void Init();

    /// These two log an error, and do nothing, when they come out of turn.
    void BeginJobSystem();
    void EndJobSystem();

    /// Removes everything. A running frame is waited for, but delivers nothing.
    void Release();

    const std::shared_ptr<PveBattleOrcaSystem> ORCASystem = std::make_shared<PveBattleOrcaSystem>();
    const std::shared_ptr<PveBattleTransformSystem> TransformSystem = std::make_shared<PveBattleTransformSystem>();
    const std::shared_ptr<PveBattleSceneObjectSystem> CombatEntitySystem =
        std::make_shared<PveBattleSceneObjectSystem>();
    const std::shared_ptr<PveBattleNearObjFindSystem> NearFindSystem = std::make_shared<PveBattleNearObjFindSystem>();
    const std::shared_ptr<PveBattleSceneObstacleSystem> ObstacleSystem =
        std::make_shared<PveBattleSceneObstacleSystem>();
    const std::shared_ptr<PveBattleSceneCollisionSystem> CollisionSystem =
        std::make_shared<PveBattleSceneCollisionSystem>();

private:
    /// Shared, so that the end step can finish after a collision handler has destroyed the battle.
    struct Frame {
        void ForEachSystem(void (IPveBattleJobSystem::*phase)(PveBattleNativeContainer&));

        std::array<std::shared_ptr<IPveBattleJobSystem>, 6> m_UpdateList;
        PveBattleNativeContainer m_Container;
        bool m_IsEnding = false;
    };

    void CompleteJobs();

    const std::shared_ptr<Frame> m_Frame = std::make_shared<Frame>();
    JobHandle m_JobHandle;
    bool m_JobRunning = false;
};

} // namespace orrin::PveBattleStatic
