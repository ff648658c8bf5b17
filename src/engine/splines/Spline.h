#pragma once

#include <span>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/math/Vector.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin::engine {

struct SplineKnot {
    static void Describe(TypeBuilder<SplineKnot>& type);

    float3 position{};
    /// The handles of the curves before and after it, relative to the position. Without them the curves are straight.
    float3 tangentIn{};
    float3 tangentOut{};
    /// Tilts the spline; it need not be at a right angle to it.
    float3 up = k_Up;
};

enum class SplineModification { KnotModified, KnotInserted, KnotRemoved };

/// Cubic Bezier curves through a row of knots. Its parameter is a share of its length, held between 0 and 1.
///
///     { "knots": [{ "position": [0, 0, 0], "tangentOut": [0, 0, 3] }, { "position": [5, 0, 5] }], "isClosed": false }
///
/// Main thread only.
class Spline {
public:
    struct Point {
        float3 position{};
        /// Not of unit length, and zero at a knot without a handle.
        float3 tangent{};
        /// Of unit length, at a right angle to the tangent.
        float3 up = k_Up;
    };

    static void Describe(TypeBuilder<Spline>& type);

    /// A knot of any spline has changed; the number is its index.
    static Signal<const Spline&, int, SplineModification>& onChanged();

    Spline() = default;
    explicit Spline(std::vector<SplineKnot> knots, bool isClosed = false)
        : m_Knots(std::move(knots)), m_IsClosed(isClosed) {}

    int knotCount() const { return static_cast<int>(m_Knots.size()); }
    std::span<const SplineKnot> knots() const { return m_Knots; }
    void SetKnot(int index, const SplineKnot& knot);
    void InsertKnot(int index, const SplineKnot& knot);
    void RemoveKnot(int index);

    float length() const { return distances().back(); }
    Point Evaluate(float t) const;
    /// The first point that lies so far from the one at `t` in a straight line: ahead, or behind for a negative
    /// distance. The end of the spline when there is none.
    float3 PointAtLinearDistance(float t, float distance) const;

private:
    int curveCount() const { return m_Knots.size() < 2 ? 0 : knotCount() - (m_IsClosed ? 0 : 1); }
    /// The length up to each of the evenly spaced samples of the curves, beginning with 0.
    const std::vector<float>& distances() const;
    /// `place` counts curves, with a fraction.
    Point PointOnCurves(float place) const;
    float PlaceOf(float t) const;
    void NoteChange(int index, SplineModification modification);

    std::vector<SplineKnot> m_Knots;
    bool m_IsClosed = false;
    mutable std::vector<float> m_Distances;
};

} // namespace orrin::engine
