#include "sim/crowd/HalfPlanes.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "sim/crowd/ORCAMath.h"

namespace orrin::ORCA {
namespace {

using namespace ORCAMath;

constexpr float k_MinTimeHorizon = 0.001f;
constexpr float k_CoveredTolerance = std::numeric_limits<float>::epsilon();

/// The unit direction of the left tangent from the origin to a circle; of the right one for a negative radius.
float2 Tangent(float2 center, float radius) {
    const float distanceSq = LengthSquared(center);
    const float leg = std::sqrt(distanceSq - sqr(radius));
    return float2(center.x * leg - center.y * radius, center.x * radius + center.y * leg) / distanceSq;
}

float GetAgentWeight(float own, float other) {
    return own / (own + other);
}

/// The velocities that would bring an agent into one edge within its time horizon: a cone between two legs, cut off by
/// the edge, which is scaled down by the horizon and rounded by the agent's radius.
class EdgeCone {
public:
    EdgeCone(const Agent& agent, const Obstacle& obstacle, std::span<const Obstacle> obstacles)
        : m_Agent(agent),
          m_Obstacles(obstacles),
          m_Left(&obstacle),
          m_Right(&At(obstacles, obstacle.nextIndex)),
          m_Radius(agent.schema.radius),
          m_InverseHorizon(1 / agent.schema.timeHorizonObst) {}

    bool IsCoveredBy(const Line& line) const {
        const auto isBehind = [&](const Obstacle* end) {
            return det(CutOff(end) - line.point, line.direction) - m_InverseHorizon * m_Radius >= -k_CoveredTolerance;
        };
        return isBehind(m_Left) && isBehind(m_Right);
    }

    std::optional<Line> Avoid() {
        const float2 toLeft = Offset(m_Left);
        const float2 toRight = Offset(m_Right);
        const float2 edge = m_Right->point - m_Left->point;
        const float along = Dot(-toLeft, edge) / LengthSquared(edge);
        const bool touchesLine = LengthSquared(-toLeft - along * edge) <= sqr(m_Radius);

        if (along < 0 && LengthSquared(toLeft) <= sqr(m_Radius)) {
            return m_Left->convex ? BackAwayFrom(toLeft) : std::nullopt;
        }
        if (along > 1 && LengthSquared(toRight) <= sqr(m_Radius)) {
            return m_Right->convex && det(toRight, m_Right->direction) >= 0 ? BackAwayFrom(toRight) : std::nullopt;
        }
        if (along >= 0 && along <= 1 && touchesLine) {
            return Line{-m_Left->direction, {}};
        }
        if (touchesLine) {
            // Seen end on, the nearer vertex hides the edge and makes the whole cone.
            m_Left = m_Right = along < 0 ? m_Left : m_Right;
            if (!m_Left->convex) {
                return std::nullopt;
            }
        }
        return LeaveCone(LeftLeg(), RightLeg());
    }

private:
    struct Leg {
        float2 direction;
        /// It would point into the neighbouring edge, so it runs along that instead, and is that edge's business.
        bool isForeign;
    };

    float2 Offset(const Obstacle* vertex) const { return vertex->point - m_Agent.position; }
    float2 CutOff(const Obstacle* vertex) const { return m_InverseHorizon * Offset(vertex); }

    static std::optional<Line> BackAwayFrom(float2 offset) { return Line{NormalizeSafe(TurnLeft(offset)), {}}; }

    Leg LeftLeg() const {
        if (!m_Left->convex) {
            return {-m_Left->direction, false};
        }
        const float2 tangent = Tangent(Offset(m_Left), m_Radius);
        const float2 alongNeighbor = -At(m_Obstacles, m_Left->prevIndex).direction;
        return det(tangent, alongNeighbor) >= 0 ? Leg{alongNeighbor, true} : Leg{tangent, false};
    }

    Leg RightLeg() const {
        if (!m_Right->convex) {
            return {m_Left->direction, false};
        }
        const float2 tangent = Tangent(Offset(m_Right), -m_Radius);
        return det(tangent, m_Right->direction) <= 0 ? Leg{m_Right->direction, true} : Leg{tangent, false};
    }

    /// The line that touches the cone's rounded corner at `corner` and runs in `direction`.
    Line Touching(float2 corner, float2 direction) const {
        return {direction, corner + m_Radius * m_InverseHorizon * TurnLeft(direction)};
    }

    /// The tangent to the part of the cone's outline that is nearest to the agent's velocity.
    std::optional<Line> LeaveCone(Leg left, Leg right) const {
        const float2 velocity = m_Agent.velocity;
        const float2 leftCut = CutOff(m_Left);
        const float2 rightCut = CutOff(m_Right);
        const float2 cut = rightCut - leftCut;
        const bool isOneVertex = m_Left->id == m_Right->id;
        const float t = isOneVertex ? 0.5f : Dot(velocity - leftCut, cut) / LengthSquared(cut);
        const float tLeft = Dot(velocity - leftCut, left.direction);
        const float tRight = Dot(velocity - rightCut, right.direction);

        if (tLeft < 0 && (t < 0 || (isOneVertex && tRight < 0))) {
            return Touching(leftCut, TurnRight(NormalizeSafe(velocity - leftCut)));
        }
        if (t > 1 && tRight < 0) {
            return Touching(rightCut, TurnRight(NormalizeSafe(velocity - rightCut)));
        }

        const float toCut = t < 0 || t > 1 || isOneVertex ? k_Infinity : DistanceSquared(velocity, leftCut + t * cut);
        const float toLeft = tLeft < 0 ? k_Infinity : DistanceSquared(velocity, leftCut + tLeft * left.direction);
        const float toRight = tRight < 0 ? k_Infinity : DistanceSquared(velocity, rightCut + tRight * right.direction);
        if (toCut <= toLeft && toCut <= toRight) {
            return Touching(leftCut, -m_Left->direction);
        }
        if (toLeft <= toRight) {
            return left.isForeign ? std::nullopt : std::optional(Touching(leftCut, left.direction));
        }
        return right.isForeign ? std::nullopt : std::optional(Touching(rightCut, -right.direction));
    }

    const Agent& m_Agent;
    std::span<const Obstacle> m_Obstacles;
    /// The edge's two ends, as the agent sees them.
    const Obstacle* m_Left;
    const Obstacle* m_Right;
    float m_Radius;
    float m_InverseHorizon;
};

} // namespace

Line AvoidAgent(const Agent& agent, const AgentBody& other, float deltaTime) {
    const float2 offset = other.position - agent.position;
    const float2 closing = agent.velocity - other.velocity;
    const float reach = agent.schema.radius + other.radius;
    const float share = GetAgentWeight(agent.schema.weight, other.weight);

    // Two that overlap must part within this step; any others need only miss each other within the time horizon.
    const bool areApart = LengthSquared(offset) > sqr(reach);
    const float inverseTime = 1 / (areApart ? Max(agent.schema.timeHorizon, k_MinTimeHorizon) : deltaTime);
    const float2 fromCutOff = closing - inverseTime * offset;
    const float ahead = Dot(fromCutOff, offset);

    if (!areApart || (ahead < 0 && sqr(ahead) > sqr(reach) * LengthSquared(fromCutOff))) {
        const float length = Length(fromCutOff);
        const float2 outward = fromCutOff / length;
        return {TurnRight(outward), agent.velocity + share * ((reach * inverseTime - length) * outward)};
    }
    const float2 leg = det(offset, fromCutOff) > 0 ? Tangent(offset, reach) : -Tangent(offset, -reach);
    return {leg, agent.velocity + share * (Dot(closing, leg) * leg - closing)};
}

std::optional<Line> AvoidObstacle(const Agent& agent, const Obstacle& obstacle, std::span<const Obstacle> obstacles,
                                  std::span<const Line> earlier) {
    EdgeCone cone(agent, obstacle, obstacles);
    if (std::ranges::any_of(earlier, [&cone](const Line& line) { return cone.IsCoveredBy(line); })) {
        return std::nullopt;
    }
    return cone.Avoid();
}

} // namespace orrin::ORCA
