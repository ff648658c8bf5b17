#pragma once

#include <optional>

#include "sim/crowd/KDTree.h"
#include "sim/crowd/LinearProgram.h"

namespace orrin::ORCA {

/// The velocities with which `agent` does its share of avoiding `other`.
Line AvoidAgent(const Agent& agent, const AgentBody& other, float deltaTime);

/// The velocities with which `agent` stays clear of the edge that leaves `obstacle`. None when the `earlier` lines see
/// to that already, or a neighbouring edge will.
std::optional<Line> AvoidObstacle(const Agent& agent, const Obstacle& obstacle, std::span<const Obstacle> obstacles,
                                  std::span<const Line> earlier);

} // namespace orrin::ORCA
