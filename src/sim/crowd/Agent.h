#pragma once

#include "core/containers/KeyValueInfo.h"
#include "core/containers/NonSequenceSetId.h"
#include "engine/math/Vector.h"
#include "engine/scene/types/TypeInfo.h"

/// Crowds that avoid each other and obstacles by optimal reciprocal collision avoidance. Positions and velocities lie
/// on the ground: x is the world's x, and y the world's z.
namespace orrin::ORCA {

/// How one agent moves. Times are in seconds.
struct AgentSchema {
    static void Describe(TypeBuilder<AgentSchema>& type);

    bool needObstacle() const { return m_ObstacleFlag == 1; }
    void SetNeedObstacle(bool need) { m_ObstacleFlag = need ? 1 : 0; }

    /// Of two agents that meet, each swerves by its share of their weights; so the heavier gives way. Must be positive.
    float weight = 0;
    /// The greatest; an agent without any is never moved.
    float speed = 0;
    float radius = 0;
    /// It avoids the nearest this many within `neighborDist`.
    int32_t maxNeighbors = 0;
    float neighborDist = 0;
    /// How far ahead it looks for agents, and for obstacles; the latter must be positive if it needs obstacles.
    float timeHorizon = 0;
    float timeHorizonObst = 0;
    /// Its kind, as a bit number, and the set of kinds that it avoids.
    int32_t objectType = 0;
    int32_t objectTypeMask = 0;
    /// This near its target it stops wanting to move; others may still push it.
    float stopMoveDist = 0;
    int32_t m_ObstacleFlag = 0;
    /// When positive, these scale the speed by the distance to the target.
    float AccTime = 0;
    float DecelTime = 0;
};

struct Agent {
    /// Unique in its scene, from 1.
    int32_t id = 0;
    float2 position{};
    float2 prefVelocity{};
    float2 velocity{};
    float2 targetPos{};
    AgentSchema schema;
    /// The distance to the target when it last stopped.
    float targetDistance = 0;
};

/// An agent in a snapshot, with the slot that it is written back to.
using AgentEntry = KeyValueInfo<NonSequenceSetId, Agent>;

} // namespace orrin::ORCA
