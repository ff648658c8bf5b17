#pragma once

#include <span>
#include <vector>

#include "engine/jobs/Jobs.h"
#include "sim/crowd/Agent.h"

namespace orrin::ORCA {

/// One vertex of a polygon, and the edge that leaves it. The indices are into the list of all obstacles.
struct Obstacle {
    int32_t nextIndex = 0;
    int32_t prevIndex = 0;
    /// The edge's, as a unit vector.
    float2 direction{};
    float2 point{};
    /// Its own index.
    int32_t id = 0;
    bool convex = false;
};

/// The agents from `begin` up to `end`, and the box around them. Only a node of more than `MAX_LEAF_SIZE` has children.
struct AgentTreeNode {
    int32_t begin = 0;
    int32_t end = 0;
    int32_t left = 0;
    int32_t right = 0;
    float maxX = 0;
    float maxY = 0;
    float minX = 0;
    float minY = 0;
};

/// Splits the plane along one obstacle's edge. A child is -1 when there is none.
struct ObstacleTreeNode {
    int32_t obstacleIndex = 0;
    int32_t left = -1;
    int32_t right = -1;
};

/// The two search trees of a crowd. Their root is node 0.
namespace KDTree {

inline constexpr int32_t MAX_LEAF_SIZE = 10;

/// Reorders `agents`, of which there is at least one, into the tree's order. The tree needs twice as many nodes.
struct AgentTreeBuildJob {
    void Execute() const;
    void BuildAgentTreeRecursive(int32_t begin, int32_t end, int32_t node) const;

    std::span<AgentEntry> agents;
    std::span<AgentTreeNode> agentTree;
};

JobHandle BuildAgentTree(std::span<AgentEntry> agents, std::span<AgentTreeNode> agentTree);

/// Fills in the obstacles' directions, and appends one for each edge that a splitting line cuts in two.
void BuildObstacleTree(std::vector<Obstacle>& obstacles, std::vector<ObstacleTreeNode>& obstacleTree);

} // namespace KDTree

} // namespace orrin::ORCA
