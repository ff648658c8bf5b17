#pragma once

#include "sim/crowd/AgentHandle.h"
#include "sim/crowd/ORCAJobContainer.h"
#include "sim/crowd/ORCAObstaclesManager.h"

namespace orrin::ORCA {

/// Agents that walk to their targets among obstacles. Its owner steps it once per frame, on the main thread:
///
///     ORCAJobContainer container = scene.GetJobContainer();
///     const JobHandle moved = container.BeginMoveJob(deltaTime);
///     ... jobs that depend on `moved`, and other work ...
///     scene.ApplyJobContainer(container);
///     container.Dispose();
///
/// The outcome is the same, bit for bit, with any number of workers.
class ORCAScene : NonCopyable {
public:
    ~ORCAScene() { Uninit(); }

    void Init();
    /// Removes all agents, as `Clear` does.
    void Uninit();
    /// Every handle goes stale, and a snapshot that is under way writes nothing back.
    void Clear();

    int32_t AgentCount() const { return m_Agents ? m_Agents->Count() : 0; }

    /// Throws unless the scene is initialised.
    AgentHandle CreateAgent(const AgentSchema& agentScp, float2 position, float2 targetpos);

    /// Not valid when there are no agents.
    ORCAJobContainer GetJobContainer();
    /// Waits for the move, and writes back the agents that still exist, over whatever was set on them meanwhile.
    void ApplyJobContainer(const ORCAJobContainer& container);

    /// A place for the owner to keep the frame's container; the scene does not use it.
    ORCAJobContainer DataContainer;
    ORCAObstaclesManager ObstaclesManager;

private:
    int32_t m_AgentId = 0;
    /// Null unless the scene is initialised.
    std::shared_ptr<AgentSet> m_Agents;
    ORCAJobContainer m_LastContainer;
};

} // namespace orrin::ORCA
