/*
 * Evaluates Bezier curves by length travelled and announces changes to their knots. `PlaceOf`
 * turns a share of the length into a place, which is a curve's number plus a fraction, by
 * searching the table that `distances` builds; `PointOnCurves` then computes the point there. The
 * table is filled when first needed, even from const methods, and emptied by `NoteChange`, which
 * must follow every edit of the knots.
 */
#include "engine/splines/Spline.h"

#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

// Three curves give a table of 3 * 32 + 1 = 97 distances. `PointAtLinearDistance` walks in steps
// of the same size.
constexpr int k_SamplesPerCurve = 32;
constexpr int k_Bisections = 20;

} // namespace

void SplineKnot::Describe(TypeBuilder<SplineKnot>& type) {
    type.Field("position", &SplineKnot::position)
        .Field("tangentIn", &SplineKnot::tangentIn)
        .Field("tangentOut", &SplineKnot::tangentOut)
        .Field("up", &SplineKnot::up);
}

void Spline::Describe(TypeBuilder<Spline>& type) {
    type.Field("knots", &Spline::m_Knots).Field("isClosed", &Spline::m_IsClosed);
}

Signal<const Spline&, int, SplineModification>& Spline::onChanged() {
    static Immortal<Signal<const Spline&, int, SplineModification>> signal;
    return *signal;
}

void Spline::SetKnot(int index, const SplineKnot& knot) {
    At(m_Knots, index) = knot;
    NoteChange(index, SplineModification::KnotModified);
}

void Spline::InsertKnot(int index, const SplineKnot& knot) {
    // The bound is one more than the count, so an index equal to `knotCount()` appends.
    m_Knots.insert(m_Knots.begin() + CheckIndex(index, knotCount() + 1), knot);
    NoteChange(index, SplineModification::KnotInserted);
}

void Spline::RemoveKnot(int index) {
    m_Knots.erase(m_Knots.begin() + CheckIndex(index, knotCount()));
    NoteChange(index, SplineModification::KnotRemoved);
}

void Spline::NoteChange(int index, SplineModification modification) {
    // Cleared before the signal, so that a listener asking for the length gets the new one.
    m_Distances.clear();
    onChanged().Emit(*this, index, modification);
}

Spline::Point Spline::Evaluate(float t) const {
    return PointOnCurves(PlaceOf(t));
}

float3 Spline::PointAtLinearDistance(float t, float distance) const {
    float near = PlaceOf(t);
    const float3 start = PointOnCurves(near).position;
    const auto isFarEnough = [&](float place) {
        return Distance(PointOnCurves(place).position, start) >= std::abs(distance);
    };

    const auto last = static_cast<float>(curveCount());
    const float end = distance < 0 ? 0 : last;
    float far = near;
    // `near` trails `far` by one step, so the crossing lies between them when the walk stops. The
    // clamp makes `far` land exactly on `end`, which ends the loop when no point is far enough.
    while (far != end && !isFarEnough(far)) {
        near = std::exchange(far, Clamp(far + std::copysign(1.0f / k_SamplesPerCurve, end - far), 0, last));
    }
    for (int i = 0; i < k_Bisections; ++i) {
        const float middle = (near + far) / 2;
        (isFarEnough(middle) ? far : near) = middle;
    }
    // `far` is the side that was found far enough, or else the end of the spline.
    return PointOnCurves(far).position;
}

const std::vector<float>& Spline::distances() const {
    // Empty means not yet built: even without curves the loop runs once and stores a 0, so
    // `length` can always take the last entry.
    if (m_Distances.empty()) {
        // Summed in double precision, so that a straight spline measures what it should.
        double total = 0;
        float3 previous = PointOnCurves(0).position;
        for (int i = 0; i <= curveCount() * k_SamplesPerCurve; ++i) {
            const float3 point = PointOnCurves(static_cast<float>(i) / k_SamplesPerCurve).position;
            total += Distance(double3(std::exchange(previous, point)), double3(point));
            m_Distances.push_back(static_cast<float>(total));
        }
    }
    return m_Distances;
}

float Spline::PlaceOf(float t) const {
    // `length()` also fills `m_Distances`, which the search below uses directly. Without curves it
    // is 0, and the early return keeps the search off a table of one entry.
    const float wanted = Clamp01(t) * length();
    if (!(wanted > 0)) {
        return 0;
    }
    // Leaving out the first entry guarantees a predecessor, and leaving out the last makes it the
    // fallback. If entries 7 and 8 hold 4 and 6, a wanted 5 finds entry 8, so sample 7 and share
    // 0.5 give place 7.5 / 32, about 0.234.
    const auto after = std::lower_bound(m_Distances.begin() + 1, m_Distances.end() - 1, wanted);
    const auto sample = static_cast<float>(after - m_Distances.begin() - 1);
    const float share = InverseLerp(after[-1], *after, wanted);
    return (sample + (share > 0 ? share : 0)) / k_SamplesPerCurve;
}

Spline::Point Spline::PointOnCurves(float place) const {
    if (curveCount() == 0) {
        return {.position = m_Knots.empty() ? float3(0) : m_Knots.front().position};
    }
    // The end of the spline, place 2 of two curves, belongs to curve 1 with `s` = 1.
    const int curve = Min(FloorToInt(place), curveCount() - 1);
    const float s = place - static_cast<float>(curve);
    const SplineKnot& from = m_Knots[curve];
    // The remainder matters only when closed: with three knots, curve 2 runs from knot 2 back to
    // knot 0.
    const SplineKnot& to = m_Knots[(curve + 1) % knotCount()];

    // De Casteljau's construction, whose last pair of points spans the tangent.
    const float3 leaving = from.position + from.tangentOut;
    const float3 arriving = to.position + to.tangentIn;
    const float3 between = Lerp(leaving, arriving, s);
    const float3 first = Lerp(Lerp(from.position, leaving, s), between, s);
    const float3 second = Lerp(between, Lerp(arriving, to.position, s), s);
    // At the very end rounding would leave a tangent of noise where there is none.
    const float3 tangent = 3.0f * (s < 1 ? second - first : -to.tangentIn);

    const float3 forward = NormalizeSafe(tangent);
    // Taking away the part of `up` along `forward` leaves it at a right angle: (0, 1, 1) with
    // forward (0, 0, 1) becomes (0, 1, 0).
    const float3 up = Lerp(from.up, to.up, s);
    return {s < 1 ? Lerp(first, second, s) : to.position, tangent,
            NormalizeSafe(up - forward * Dot(up, forward), k_Up)};
}

} // namespace orrin::engine
