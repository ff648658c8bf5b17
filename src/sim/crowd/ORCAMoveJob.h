#pragma once

#include "sim/crowd/HalfPlanes.h"

namespace orrin::ORCA {

/// Moves one agent by one step. It sees the others only through `bodies`, so the outcome does not depend on the order
/// in which the agents are moved.
struct ORCAMoveJob {
    /// Working memory, which keeps its capacity from step to step. One thread at a time uses it.
    struct Scratch {
        struct Neighbor {
            int32_t index;
            float distanceSq;
        };

        std::vector<Neighbor> agentNeighbors;
        std::vector<Neighbor> obstacleNeighbors;
        std::vector<Line> lines;
        std::vector<Line> projectedLines;
    };

    /// Moves the agent at `index` of `before` into the same place of `agentArray`.
    void Execute(int index, Scratch& scratch) const;

    float deltaTime = 0;
    /// In the order of `agentTree`, as are the others. Each agent is written here once moved.
    std::span<AgentEntry> agentArray;
    /// The agents as the step found them.
    std::span<const AgentEntry> before;
    std::span<const AgentBody> bodies;
    std::span<const AgentTreeNode> agentTree;
    std::span<const Obstacle> obstacles;
    std::span<const ObstacleTreeNode> obstacleTree;

private:
    void Move(Agent& agent, Scratch& scratch) const;
};

} // namespace orrin::ORCA
