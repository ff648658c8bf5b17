#include "sim/crowd/KDTree.h"

#include <algorithm>
#include <numeric>
#include <thread>

#include "engine/base/Error.h"
#include "sim/crowd/ORCAMath.h"

namespace orrin::ORCA::KDTree {
namespace {

using namespace ORCAMath;

/// Subtrees larger than this are shared out; smaller ones cost less than handing them over.
constexpr int32_t k_SharedSubtreeSize = 256;
/// Members are placed in batches of this many.
constexpr int k_PlacingBatch = 256;

/// Moves the members whose coordinate is below `split` to the front, and answers how many those are. The order that it
/// leaves decides between equally near neighbours: it is that of two cursors from the ends that swap each member out of
/// place on the left with one out of place on the right, so the k-th such member from the front changes places with the
/// k-th from the back. It is found without branches, since the comparisons come out at random. `scratch` holds as many
/// as `members`.
int32_t Partition(std::span<AgentTreeMember> members, int axis, float split, std::span<int32_t> scratch) {
    const auto isBelow = [&](int32_t index) { return members[index].position[axis] < split; };
    const auto count = static_cast<int32_t>(members.size());
    int32_t belowCount = 0;
    for (int32_t index = 0; index < count; ++index) {
        belowCount += isBelow(index);
    }

    // Neither list is longer than its side of the split.
    const std::span<int32_t> misplacedInFront = scratch.first(belowCount);
    const std::span<int32_t> misplacedBehind = scratch.subspan(belowCount);
    int32_t swapCount = 0;
    for (int32_t index = 0; index < belowCount; ++index) {
        misplacedInFront[swapCount] = index;
        swapCount += !isBelow(index);
    }
    int32_t behindCount = 0;
    for (int32_t index = count - 1; index >= belowCount; --index) {
        misplacedBehind[behindCount] = index;
        behindCount += isBelow(index);
    }
    for (int32_t swap = 0; swap < swapCount; ++swap) {
        std::swap(members[misplacedInFront[swap]], members[misplacedBehind[swap]]);
    }
    return belowCount;
}

class ObstacleTreeBuild {
public:
    ObstacleTreeBuild(std::vector<Obstacle>& obstacles, std::vector<ObstacleTreeNode>& obstacleTree)
        : m_Obstacles(obstacles), m_Tree(obstacleTree) {}

    void Execute() {
        std::vector<int32_t> indices(m_Obstacles.size());
        std::iota(indices.begin(), indices.end(), 0);
        for (const int32_t index : indices) {
            Obstacle& obstacle = m_Obstacles[index];
            const float2 next = At(m_Obstacles, obstacle.nextIndex).point;
            obstacle.id = index;
            obstacle.direction = NormalizeSafe(next - obstacle.point);
            obstacle.convex = leftOf(At(m_Obstacles, obstacle.prevIndex).point, obstacle.point, next) >= 0;
        }
        BuildObstacleTreeRecursive(indices);
    }

private:
    enum class Side { Left, Right, Both };

    struct Edge {
        float2 from;
        float2 to;
    };

    /// The sizes of a split's larger and smaller half; the least is the best.
    using Imbalance = std::pair<size_t, size_t>;

    Edge EdgeOf(int32_t index) const {
        return {m_Obstacles[index].point, m_Obstacles[m_Obstacles[index].nextIndex].point};
    }

    static Side Classify(Edge splitter, Edge edge) {
        const float from = leftOf(splitter.from, splitter.to, edge.from);
        const float to = leftOf(splitter.from, splitter.to, edge.to);
        if (from >= -ORCA_EPSILON && to >= -ORCA_EPSILON) {
            return Side::Left;
        }
        return from <= ORCA_EPSILON && to <= ORCA_EPSILON ? Side::Right : Side::Both;
    }

    /// Stops counting once it is no better than `best`.
    Imbalance ImbalanceOf(int32_t splitter, std::span<const int32_t> indices, Imbalance best) const {
        size_t left = 0;
        size_t right = 0;
        Imbalance imbalance;
        for (size_t i = 0; i < indices.size() && imbalance < best; ++i) {
            if (indices[i] != splitter) {
                const Side side = Classify(EdgeOf(splitter), EdgeOf(indices[i]));
                left += side != Side::Right;
                right += side != Side::Left;
                imbalance = {std::max(left, right), std::min(left, right)};
            }
        }
        return imbalance;
    }

    int32_t ChooseSplitter(std::span<const int32_t> indices) const {
        int32_t chosen = indices.front();
        Imbalance best(indices.size(), indices.size());
        for (const int32_t candidate : indices) {
            if (const Imbalance imbalance = ImbalanceOf(candidate, indices, best); imbalance < best) {
                best = imbalance;
                chosen = candidate;
            }
        }
        return chosen;
    }

    /// Puts a new vertex where the splitter's line crosses the edge, and answers its index.
    int32_t Cut(int32_t index, Edge splitter) {
        const Edge edge = EdgeOf(index);
        const float2 along = splitter.to - splitter.from;
        const float t = det(along, edge.from - splitter.from) / det(along, edge.from - edge.to);

        const auto added = static_cast<int32_t>(m_Obstacles.size());
        const int32_t next = std::exchange(m_Obstacles[index].nextIndex, added);
        m_Obstacles[next].prevIndex = added;
        m_Obstacles.push_back({next, index, m_Obstacles[index].direction, Lerp(edge.from, edge.to, t), added, true});
        return added;
    }

    int32_t BuildObstacleTreeRecursive(std::span<const int32_t> indices) {
        if (indices.empty()) {
            return -1;
        }
        const int32_t chosen = ChooseSplitter(indices);
        const Edge splitter = EdgeOf(chosen);

        std::vector<int32_t> left;
        std::vector<int32_t> right;
        for (const int32_t index : indices) {
            if (index == chosen) {
                continue;
            }
            if (const Side side = Classify(splitter, EdgeOf(index)); side != Side::Both) {
                (side == Side::Left ? left : right).push_back(index);
            } else {
                const bool startsLeft = leftOf(splitter.from, splitter.to, m_Obstacles[index].point) > 0;
                (startsLeft ? left : right).push_back(index);
                (startsLeft ? right : left).push_back(Cut(index, splitter));
            }
        }

        const auto node = static_cast<int32_t>(m_Tree.size());
        m_Tree.emplace_back();
        const ObstacleTreeNode built{chosen, BuildObstacleTreeRecursive(left), BuildObstacleTreeRecursive(right)};
        m_Tree[node] = built;
        return node;
    }

    std::vector<Obstacle>& m_Obstacles;
    std::vector<ObstacleTreeNode>& m_Tree;
};

} // namespace

void AgentTreeBuildJob::BuildAgentTreeRecursive(int32_t begin, int32_t end, int32_t node) const {
    if (const std::optional<int32_t> leftCount = Split(begin, end, node)) {
        BuildAgentTreeRecursive(begin, begin + *leftCount, agentTree[node].left);
        BuildAgentTreeRecursive(begin + *leftCount, end, agentTree[node].right);
    }
}

std::optional<int32_t> AgentTreeBuildJob::Split(int32_t begin, int32_t end, int32_t node) const {
    const int32_t count = end - begin;
    const std::span<AgentTreeMember> range = members.subspan(begin, count);
    float2 min = At(range, 0).position;
    float2 max = min;
    for (const AgentTreeMember& member : range) {
        min = Min(min, member.position);
        max = Max(max, member.position);
    }
    AgentTreeNode& built = At(agentTree, node) = {begin, end, 0, 0, max.x, max.y, min.x, min.y};
    if (count <= MAX_LEAF_SIZE) {
        return std::nullopt;
    }

    // Neither half may be empty, even when all stand on one spot or at infinity.
    const int axis = max.x - min.x > max.y - min.y ? 0 : 1;
    const float split = 0.5f * (max[axis] + min[axis]);
    const int32_t leftCount = std::clamp(Partition(range, axis, split, scratch.subspan(begin, count)), 1, count - 1);
    built.left = node + 1;
    built.right = node + 2 * leftCount;
    return leftCount;
}

JobHandle AgentTreeBuild::BuildAgentTree(std::span<const AgentEntry> agents, Output output) {
    m_Agents = agents;
    m_Output = output;
    m_Members.resize(agents.size());
    m_Scratch.resize(agents.size());
    m_Job = {m_Members, output.agentTree, m_Scratch};
    m_Pending.reserve(2 * agents.size() / k_SharedSubtreeSize + 1);
    m_NextBatch = 0;
    m_PlacedBatches = 0;
    m_Unfinished = 1;
    return Jobs::ScheduleParallelFor(Jobs::workerCount() + 1, 1, [this](int) { Work(); });
}

void AgentTreeBuild::Work() {
    Place();
    while (m_Unfinished > 0) {
        if (const std::optional<Subtree> subtree = Take()) {
            Build(*subtree);
            --m_Unfinished;
        } else {
            // Another thread is placing or splitting, and will hand out work soon.
            std::this_thread::yield();
        }
    }
}

void AgentTreeBuild::Place() {
    const auto count = static_cast<int32_t>(m_Members.size());
    const int32_t batchCount = (count + k_PlacingBatch - 1) / k_PlacingBatch;
    for (int32_t batch = m_NextBatch++; batch < batchCount; batch = m_NextBatch++) {
        for (int32_t index = batch * k_PlacingBatch; index < std::min((batch + 1) * k_PlacingBatch, count); ++index) {
            m_Members[index] = {m_Agents[index].Value.position, index};
            // The nodes that the tree leaves out stay clear.
            m_Output.agentTree[2 * index] = {};
            m_Output.agentTree[2 * index + 1] = {};
        }
        if (++m_PlacedBatches == batchCount) {
            const std::lock_guard lock(m_Mutex);
            m_Pending.assign(1, {0, count, 0});
        }
    }
}

void AgentTreeBuild::Build(Subtree subtree) {
    while (subtree.end - subtree.begin > k_SharedSubtreeSize) {
        const int32_t leftCount = *m_Job.Split(subtree.begin, subtree.end, subtree.node);
        const AgentTreeNode& node = m_Job.agentTree[subtree.node];
        Hand({subtree.begin + leftCount, subtree.end, node.right});
        subtree = {subtree.begin, subtree.begin + leftCount, node.left};
    }
    m_Job.BuildAgentTreeRecursive(subtree.begin, subtree.end, subtree.node);
    for (int32_t index = subtree.begin; index < subtree.end; ++index) {
        const AgentEntry& agent = m_Output.agents[index] = m_Agents[m_Members[index].entry];
        m_Output.bodies[index] = AgentBody::Of(agent.Value);
    }
}

std::optional<AgentTreeBuild::Subtree> AgentTreeBuild::Take() {
    const std::lock_guard lock(m_Mutex);
    if (m_Pending.empty()) {
        return std::nullopt;
    }
    const Subtree subtree = m_Pending.back();
    m_Pending.pop_back();
    return subtree;
}

void AgentTreeBuild::Hand(Subtree subtree) {
    ++m_Unfinished;
    const std::lock_guard lock(m_Mutex);
    m_Pending.push_back(subtree);
}

void BuildObstacleTree(std::vector<Obstacle>& obstacles, std::vector<ObstacleTreeNode>& obstacleTree) {
    ObstacleTreeBuild(obstacles, obstacleTree).Execute();
}

} // namespace orrin::ORCA::KDTree
