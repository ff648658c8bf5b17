#pragma once

#include <atomic>
#include <mutex>
#include <optional>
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

/// What the others need to know of an agent, as it was when the step began. Two fit a cache line.
struct AgentBody {
    static AgentBody Of(const Agent& agent) {
        const AgentSchema& schema = agent.schema;
        return {agent.position, agent.velocity, schema.radius, schema.weight, agent.id, 1u << (schema.objectType & 31)};
    }

    float2 position{};
    float2 velocity{};
    float radius = 0;
    float weight = 0;
    int32_t id = 0;
    uint32_t typeBit = 0;
};

static_assert(sizeof(AgentBody) == 32);

/// The two search trees of a crowd. Their root is node 0.
namespace KDTree {

inline constexpr int32_t MAX_LEAF_SIZE = 10;

/// Where an agent stands, and its index in the snapshot: all that the tree build moves about.
struct AgentTreeMember {
    float2 position{};
    int32_t entry = 0;
};

/// Builds the tree, or a subtree of it, over `members` on one thread. The tree needs twice as many nodes as there are
/// members.
struct AgentTreeBuildJob {
    void BuildAgentTreeRecursive(int32_t begin, int32_t end, int32_t node) const;
    /// Fills in `node` and orders its members into its two halves, whose sizes it answers. A leaf has none.
    std::optional<int32_t> Split(int32_t begin, int32_t end, int32_t node) const;

    std::span<AgentTreeMember> members;
    std::span<AgentTreeNode> agentTree;
    /// As long as `members`; a subtree uses the part under its own members.
    std::span<int32_t> scratch;
};

/// The agent tree of each step, built by all the threads that join: they place the members, then hand out the larger
/// subtrees as they split them. It keeps its memory from step to step.
class AgentTreeBuild : NonCopyable {
public:
    /// Where the build puts the agents of the snapshot, in the tree's order.
    struct Output {
        std::span<AgentTreeNode> agentTree;
        std::span<AgentEntry> agents;
        std::span<AgentBody> bodies;
    };

    /// Builds the tree over the positions of `agents` (one at least), which it leaves as they are. Nothing may touch
    /// them or the output until it has been completed.
    JobHandle BuildAgentTree(std::span<const AgentEntry> agents, Output output);

private:
    struct Subtree {
        int32_t begin = 0;
        int32_t end = 0;
        int32_t node = 0;
    };

    /// One thread's part: it places members while any are left, then takes subtrees until none is left to take or
    /// being split.
    void Work();
    void Place();
    /// Splits off the right halves of large subtrees for others, builds what is left and fills in its agents.
    void Build(Subtree subtree);
    std::optional<Subtree> Take();
    void Hand(Subtree subtree);

    AgentTreeBuildJob m_Job;
    std::span<const AgentEntry> m_Agents;
    Output m_Output;
    std::vector<AgentTreeMember> m_Members;
    std::vector<int32_t> m_Scratch;
    std::atomic<int32_t> m_NextBatch = 0;
    std::atomic<int32_t> m_PlacedBatches = 0;
    std::mutex m_Mutex;
    std::vector<Subtree> m_Pending;
    /// Those to be placed, pending or being built.
    std::atomic<int32_t> m_Unfinished = 0;
};

/// Fills in the obstacles' directions, and appends one for each edge that a splitting line cuts in two.
void BuildObstacleTree(std::vector<Obstacle>& obstacles, std::vector<ObstacleTreeNode>& obstacleTree);

} // namespace KDTree

} // namespace orrin::ORCA
