/*
 * Runs the crowd as one of the battle's systems by passing each phase on to `ORCAScene`: a job
 * container is taken from it, moved by a job, applied back and disposed.
 */
#pragma once

#include "sim/battle/PveBattleNativeContainer.h"
#include "sim/crowd/ORCAScene.h"

namespace orrin::PveBattleStatic {

/// The battle's crowd. The game makes its agents and the obstacles that they avoid.
class PveBattleOrcaSystem final : public IPveBattleJobSystem {
public:
    ORCA::ORCAScene ORCAScene;
    // Refers into the scene above, so it has to be declared after it.
    ORCA::ORCAObstaclesManager& Obstacles = ORCAScene.ObstaclesManager;

private:
    using Container = PveBattleNativeContainer;

    void Create() override { ORCAScene.Init(); }
    void AllocContainer(Container& container) override { container.ORCAContainer = ORCAScene.GetJobContainer(); }
    JobHandle BeginJobSystem(Container& container, float deltaTime, JobHandle preJobHandle) override {
        // The move job is not told to wait for `preJobHandle`; the combined handle makes later
        // jobs wait for both.
        return Jobs::Combine(preJobHandle, container.ORCAContainer.BeginMoveJob(deltaTime));
    }
    void EndJobSystem(Container& container) override { ORCAScene.ApplyJobContainer(container.ORCAContainer); }
    void FreeContainer(Container& container) override { container.ORCAContainer.Dispose(); }
    void Release(Container&) override { ORCAScene.Uninit(); }
};

} // namespace orrin::PveBattleStatic
