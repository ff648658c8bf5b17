/*
 * Steers one agent past its neighbours and the obstacles for one step. `Execute` copies the agent
 * out of `before`, lets `Move` change the copy, and writes it to `agentArray`. `Move` sets the
 * preferred velocity, then has `Steering` gather obstacle edges and agents nearest first, turn
 * them into lines and choose a velocity. These results pass through the lists of `Scratch`, which
 * are cleared for each agent, so the neighbours must be gathered before the velocity is computed.
 */
#include "sim/crowd/ORCAMoveJob.h"

#include "sim/crowd/ORCAMath.h"

namespace orrin::ORCA {
namespace {

using namespace ORCAMath;

constexpr float k_ArrivalDistance = 0.01f;
constexpr float k_MaxSpeedFactor = 2;

using Neighbor = ORCAMoveJob::Scratch::Neighbor;
using Scratch = ORCAMoveJob::Scratch;

/// Gives the list's last place to `neighbor`, and moves it forward past all that are farther.
void SinkIntoPlace(std::vector<Neighbor>& neighbors, Neighbor neighbor) {
    // The list must not be empty, or the size less one would wrap. What stood last is overwritten:
    // callers push a spare entry first, or mean to drop the farthest. The strict comparison leaves
    // equal distances in the order they came.
    size_t place = neighbors.size() - 1;
    for (; place > 0 && neighbor.distanceSq < neighbors[place - 1].distanceSq; --place) {
        neighbors[place] = neighbors[place - 1];
    }
    neighbors[place] = neighbor;
}

float DistanceSqToBox(float2 point, const AgentTreeNode& node) {
    // At most one of the two terms of an axis is above zero, and inside the box all are 0. With x
    // from 2 to 5, a point at x = 0 whose y is within the box gets 4.
    return sqr(std::max(0.0f, node.minX - point.x)) + sqr(std::max(0.0f, point.x - node.maxX)) +
           sqr(std::max(0.0f, node.minY - point.y)) + sqr(std::max(0.0f, point.y - node.maxY));
}

void CalcPrefVelocity(Agent& agent) {
    const AgentSchema& schema = agent.schema;
    const float distance = Distance(agent.targetPos, agent.position);
    if (distance <= k_ArrivalDistance || distance <= schema.stopMoveDist) {
        agent.prefVelocity = {};
        // A later step compares with this distance: a target that is then at least as far away
        // counts as accelerating.
        agent.targetDistance = distance;
        return;
    }

    const float2 full = NormalizeSafe(agent.targetPos - agent.position) * schema.speed;
    const bool isAccelerating = distance >= agent.targetDistance;
    const float rampTime = isAccelerating ? schema.AccTime : schema.DecelTime;
    if (rampTime > 0) {
        // At speed 4 and a ramp time of 1 the divisor is 2, so a distance of 1 gives 0.5, and 2 or
        // more gives 1. `Execute` moves only agents with a positive speed, so the divisor is not
        // zero.
        const float progress = Min(distance / (0.5f * schema.speed * rampTime), 1.0f);
        const float t = isAccelerating ? progress : 1 - progress;
        agent.prefVelocity = Lerp(agent.prefVelocity, full, t) * t;
    } else {
        agent.prefVelocity = full;
    }
}

/// One agent's look around, and its choice of velocity.
class Steering {
public:
    Steering(const ORCAMoveJob& job, const Agent& agent, Scratch& scratch)
        : m_Job(job), m_Agent(agent), m_Scratch(scratch) {}

    void ComputeNeighbors() {
        const AgentSchema& schema = m_Agent.schema;
        m_Scratch.obstacleNeighbors.clear();
        m_Scratch.agentNeighbors.clear();
        if (schema.needObstacle()) {
            // The reach is the way covered at full speed within the horizon, plus the radius: 2
            // seconds at speed 3 with radius 0.5 give 6.5, kept as 42.25. It stays fixed during
            // the obstacle search.
            m_RangeSq = sqr(schema.timeHorizonObst * schema.speed + schema.radius);
            QueryObstacleNeighborsRecursive(0);
        }
        // With a limit of 0 the list would stay empty, which `SinkIntoPlace` cannot take.
        if (schema.maxNeighbors > 0) {
            m_RangeSq = sqr(schema.neighborDist);
            QueryAgentNeighborsRecursive(m_Job.agentTree.front());
        }
    }

    float2 ComputeNewVelocity() const {
        std::vector<Line>& lines = m_Scratch.lines;
        lines.clear();
        for (const Neighbor neighbor : m_Scratch.obstacleNeighbors) {
            // The neighbours come nearest first, so each call is given the lines that nearer edges
            // have already produced. An edge may yield no line.
            if (const auto line = AvoidObstacle(m_Agent, m_Job.obstacles[neighbor.index], m_Job.obstacles, lines)) {
                lines.push_back(*line);
            }
        }
        // Taken between the two loops, this count marks where the obstacles' lines end and the
        // agents' begin.
        const size_t numObstLines = lines.size();
        for (const Neighbor neighbor : m_Scratch.agentNeighbors) {
            lines.push_back(AvoidAgent(m_Agent, m_Job.bodies[neighbor.index], m_Job.deltaTime));
        }
        return ChooseVelocity(lines, numObstLines, m_Agent.prefVelocity, m_Agent.schema.speed, m_Agent.schema.weight,
                              m_Scratch.projectedLines);
    }

private:
    void QueryObstacleNeighborsRecursive(int32_t nodeIndex) {
        if (nodeIndex < 0 || nodeIndex >= std::ssize(m_Job.obstacleTree)) {
            return;
        }
        const ObstacleTreeNode& node = m_Job.obstacleTree[nodeIndex];
        const Obstacle& obstacle = m_Job.obstacles[node.obstacleIndex];
        const float2 next = m_Job.obstacles[obstacle.nextIndex].point;
        const float side = leftOf(obstacle.point, next, m_Agent.position);

        // The agent's own side of the edge's line is searched in any case; the other side only if
        // the line itself is in reach.
        QueryObstacleNeighborsRecursive(side >= 0 ? node.left : node.right);
        // `side` is twice the area of the triangle of edge and agent, so its square over the
        // squared edge length is the squared distance to the endless line. For an edge from (0, 0)
        // to (4, 0) and an agent at (1, -3) that is 144 / 16 = 9.
        if (sqr(side) / DistanceSquared(next, obstacle.point) < m_RangeSq) {
            // An edge is solid only from the right, which is a polygon's outside.
            if (side < 0) {
                InsertObstacleNeighbor(
                    {node.obstacleIndex, distSqPointLineSegment(obstacle.point, next, m_Agent.position)});
            }
            QueryObstacleNeighborsRecursive(side >= 0 ? node.right : node.left);
        }
    }

    void InsertObstacleNeighbor(Neighbor neighbor) const {
        if (neighbor.distanceSq < m_RangeSq) {
            m_Scratch.obstacleNeighbors.push_back(neighbor);
            SinkIntoPlace(m_Scratch.obstacleNeighbors, neighbor);
        }
    }

    void QueryAgentNeighborsRecursive(const AgentTreeNode& node) {
        if (node.end - node.begin <= KDTree::MAX_LEAF_SIZE) {
            for (int32_t index = node.begin; index < node.end; ++index) {
                InsertAgentNeighor(index);
            }
            return;
        }
        Neighbor nearer{node.right, DistanceSqToBox(m_Agent.position, m_Job.agentTree[node.right])};
        Neighbor farther{node.left, DistanceSqToBox(m_Agent.position, m_Job.agentTree[node.left])};
        if (farther.distanceSq < nearer.distanceSq) {
            std::swap(nearer, farther);
        }
        // The range is read again for the second child, because the first may have shrunk it. If
        // the boxes are at 4 and 50 and the first child leaves a range of 30, the second is
        // skipped.
        for (const Neighbor child : {nearer, farther}) {
            if (child.distanceSq < m_RangeSq) {
                QueryAgentNeighborsRecursive(m_Job.agentTree[child.index]);
            }
        }
    }

    void InsertAgentNeighor(int32_t index) {
        const AgentBody& other = m_Job.bodies[index];
        const Neighbor neighbor{index, DistanceSquared(m_Agent.position, other.position)};
        if (!(neighbor.distanceSq < m_RangeSq) || other.id == m_Agent.id ||
            (other.typeBit & static_cast<uint32_t>(m_Agent.schema.objectTypeMask)) == 0) {
            return;
        }
        std::vector<Neighbor>& neighbors = m_Scratch.agentNeighbors;
        if (std::ssize(neighbors) < m_Agent.schema.maxNeighbors) {
            neighbors.push_back(neighbor);
        }
        // In a full list this replaces the farthest, which the new one is known to beat, as the
        // range equals that one's distance. With a limit of 2 and squared distances 9, 4 and 6,
        // the list becomes 4, 9 and then 4, 6, and the range goes from 9 to 6.
        SinkIntoPlace(neighbors, neighbor);
        if (std::ssize(neighbors) == m_Agent.schema.maxNeighbors) {
            m_RangeSq = neighbors.back().distanceSq;
        }
    }

    const ORCAMoveJob& m_Job;
    const Agent& m_Agent;
    Scratch& m_Scratch;
    /// Of the search under way; it shrinks once enough agents have been found.
    float m_RangeSq = 0;
};

} // namespace

void ORCAMoveJob::Execute(int index, Scratch& scratch) const {
    Agent agent = before[index].Value;
    if (agent.schema.speed > 0) {
        Move(agent, scratch);
    }
    // Agents without speed are written too, since the output needs an entry at every index.
    agentArray[index] = {before[index].Key, agent};
}

void ORCAMoveJob::Move(Agent& agent, Scratch& scratch) const {
    CalcPrefVelocity(agent);

    Steering steering(*this, agent, scratch);
    steering.ComputeNeighbors();
    float2 velocity = steering.ComputeNewVelocity();

    // At speed 1.5 the limit is 3, so a velocity of length 4 keeps its direction and is cut to 3.
    if (const float limit = k_MaxSpeedFactor * agent.schema.speed; Length(velocity) > limit) {
        velocity = NormalizeSafe(velocity) * limit;
    }
    agent.velocity = velocity;
    agent.position += velocity * deltaTime;
}

} // namespace orrin::ORCA
