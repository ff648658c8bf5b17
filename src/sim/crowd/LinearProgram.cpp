#include "sim/crowd/LinearProgram.h"

#include <optional>

#include "sim/crowd/ORCAMath.h"

namespace orrin::ORCA {
namespace {

using namespace ORCAMath;

constexpr float k_ParallelTolerance = std::numeric_limits<float>::epsilon();

/// What is optimised within the circle of `radius`: the nearness to `optVelocity`, or the reach in its direction.
struct Goal {
    float radius;
    float2 optVelocity;
    bool directionOpt;
};

/// How far `velocity` lies on the line's forbidden side.
float Violation(const Line& line, float2 velocity) {
    return det(line.direction, line.point - velocity);
}

/// The best point on `line` that the `earlier` lines permit.
std::optional<float2> LinearProgram1(const Line& line, std::span<const Line> earlier, const Goal& goal) {
    const float dot = Dot(line.point, line.direction);
    const float discriminant = sqr(dot) + sqr(goal.radius) - LengthSquared(line.point);
    if (discriminant < 0) {
        return std::nullopt;
    }
    float tLeft = -dot - std::sqrt(discriminant);
    float tRight = -dot + std::sqrt(discriminant);

    for (const Line& other : earlier) {
        const float denominator = det(line.direction, other.direction);
        const float numerator = det(other.direction, line.point - other.point);
        if (std::abs(denominator) <= k_ParallelTolerance) {
            if (numerator < 0) {
                return std::nullopt;
            }
            continue;
        }
        if (denominator >= 0) {
            tRight = Min(tRight, numerator / denominator);
        } else {
            tLeft = Max(tLeft, numerator / denominator);
        }
        if (tLeft > tRight) {
            return std::nullopt;
        }
    }

    if (goal.directionOpt) {
        return line.point + (Dot(goal.optVelocity, line.direction) > 0 ? tRight : tLeft) * line.direction;
    }
    return line.point + Clamp(Dot(line.direction, goal.optVelocity - line.point), tLeft, tRight) * line.direction;
}

/// Answers how many of the lines, from the first on, `result` keeps to.
size_t LinearProgram2(std::span<const Line> lines, const Goal& goal, float2& result) {
    if (goal.directionOpt) {
        result = goal.optVelocity * goal.radius;
    } else {
        const bool isTooFast = LengthSquared(goal.optVelocity) > sqr(goal.radius);
        result = isTooFast ? NormalizeSafe(goal.optVelocity) * goal.radius : goal.optVelocity;
    }

    for (size_t i = 0; i < lines.size(); ++i) {
        if (Violation(lines[i], result) > 0) {
            const std::optional<float2> onLine = LinearProgram1(lines[i], lines.first(i), goal);
            if (!onLine) {
                return i;
            }
            result = *onLine;
        }
    }
    return lines.size();
}

/// The line along which `line` and `other` are violated equally; none when they run the same way.
std::optional<Line> Bisector(const Line& line, const Line& other, float agentWeight) {
    const float2 direction = NormalizeSafe(other.direction - line.direction);
    const float determinant = det(line.direction, other.direction);
    if (!(std::abs(determinant) <= k_ParallelTolerance)) {
        return Line{direction,
                    line.point + det(other.direction, line.point - other.point) / determinant * line.direction};
    }
    if (Dot(line.direction, other.direction) > 0) {
        return std::nullopt;
    }
    return Line{direction, agentWeight * (line.point + other.point)};
}

/// Makes the worst violation of the lines from `beginLine` on as small as it can be.
void LinearProgram3(std::span<const Line> lines, float agentWeight, size_t numObstLines, size_t beginLine, float radius,
                    std::vector<Line>& projected, float2& result) {
    float distance = 0;
    for (size_t i = beginLine; i < lines.size(); ++i) {
        if (!(Violation(lines[i], result) > distance)) {
            continue;
        }
        projected.assign(lines.begin(), lines.begin() + static_cast<ptrdiff_t>(numObstLines));
        for (size_t j = numObstLines; j < i; ++j) {
            if (const std::optional<Line> bisector = Bisector(lines[i], lines[j], agentWeight)) {
                projected.push_back(*bisector);
            }
        }
        // The old result is feasible by construction, so a failure here is only rounding, and it stays.
        if (float2 better{};
            LinearProgram2(projected, {radius, TurnLeft(lines[i].direction), true}, better) == projected.size()) {
            result = better;
        }
        distance = Violation(lines[i], result);
    }
}

} // namespace

float2 ChooseVelocity(std::span<const Line> lines, size_t numObstLines, float2 preferred, float speed,
                      float agentWeight, std::vector<Line>& scratch) {
    float2 result{};
    if (const size_t kept = LinearProgram2(lines, {speed, preferred, false}, result); kept < lines.size()) {
        LinearProgram3(lines, agentWeight, numObstLines, kept, speed, scratch, result);
    }
    return result;
}

} // namespace orrin::ORCA
