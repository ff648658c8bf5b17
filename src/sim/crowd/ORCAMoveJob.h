#pragma once

#include "sim/crowd/HalfPlanes.h"

namespace orrin::ORCA {

/// Moves one agent by one step. It sees the others only through `bodies`, so the outcome does not depend on the order
/// in which the agents are moved.
struct ORCAMoveJob {
    void Execute(int index) const;
    void Move(Agent& agent) const;

    float deltaTime = 0;
    /// In the order of `agentTree`, as are the others. Each agent is written here once moved.
    std::span<AgentEntry> agentArray;
    /// The agents as the step found them.
    std::span<const AgentEntry> before;
    std::span<const AgentBody> bodies;
    std::span<const AgentTreeNode> agentTree;
    std::span<const Obstacle> obstacles;
    std::span<const ObstacleTreeNode> obstacleTree;
};

} // namespace orrin::ORCA
