#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace orrin::ORCA {

/// A half-plane of velocities: those to the left of the line are permitted. One that holds a NaN permits all.
struct Line {
    /// A unit vector.
    float2 direction{};
    float2 point{};
};

/// The velocity within `speed` that is nearest to `preferred` and permitted by all the lines. When there is none, it is
/// the one that keeps to the first `numObstLines` and violates the others least. `scratch` is working memory.
float2 ChooseVelocity(std::span<const Line> lines, size_t numObstLines, float2 preferred, float speed,
                      float agentWeight, std::vector<Line>& scratch);

} // namespace orrin::ORCA
