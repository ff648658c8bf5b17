#pragma once

#include <optional>

#include "sim/crowd/KDTree.h"
#include "sim/crowd/LinearProgram.h"

namespace orrin::ORCA {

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

/// The velocities with which `agent` does its share of avoiding `other`.
Line AvoidAgent(const Agent& agent, const AgentBody& other, float deltaTime);

/// The velocities with which `agent` stays clear of the edge that leaves `obstacle`. None when the `earlier` lines see
/// to that already, or a neighbouring edge will.
std::optional<Line> AvoidObstacle(const Agent& agent, const Obstacle& obstacle, std::span<const Obstacle> obstacles,
                                  std::span<const Line> earlier);

} // namespace orrin::ORCA
