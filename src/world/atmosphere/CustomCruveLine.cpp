/*
 * Evaluates a line through points at a time from 0 to 1. `GetPosition` scales the time to
 * `lengthStep` units, finds the points on either side and blends between them, on a Bezier curve
 * or a straight stretch. When it answers false, `ApplyTo` leaves the transform as it was. The
 * search relies on the points being sorted by `lengthStep`.
 */
#include "world/atmosphere/CustomCruveLine.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"

namespace orrin {
namespace {

bool LookAlong(float3 tangent, quaternion& rotation) {
    rotation = LookRotation(Normalize(tangent));
    // Only an exactly zero tangent fails, for example at the start of a curve whose first handle
    // lies on its point.
    return tangent != float3(0);
}

} // namespace

void CustomCurvePoint::Describe(TypeBuilder<CustomCurvePoint>& type) {
    type.Field("lengthStep", &CustomCurvePoint::lengthStep)
        .Field("type", &CustomCurvePoint::type)
        .Field("position", &CustomCurvePoint::position)
        .Field("rotation", &CustomCurvePoint::rotation)
        .Field("handle1", &CustomCurvePoint::handle1)
        .Field("handle2", &CustomCurvePoint::handle2);
}

CustomCurvePoint CustomCurvePoint::Create(float3 position) {
    return {0, CustomCurvePointType::Curve, position, {}, position + k_Forward, position - k_Forward};
}

void CustomCurvePoint::SetHandle1(float3 v) {
    handle1 = v;
    handle2 = position + (position - v);
}

void CustomCurvePoint::SetHandle2(float3 v) {
    // `SetHandle1` puts `v` in `handle1` and its mirror image in `handle2`; the swap turns them
    // round.
    SetHandle1(v);
    std::swap(handle1, handle2);
}

void CustomCurvePoint::SetPosition(float3 pos) {
    const float3 offset = pos - std::exchange(position, pos);
    handle1 += offset;
    handle2 += offset;
}

void CustomCruveLine::Describe(TypeBuilder<CustomCruveLine>& type) {
    type.Field("rotationFllowLine", &CustomCruveLine::rotationFllowLine)
        .Field("totalPoints", &CustomCruveLine::totalPoints);
}

bool CustomCruveLine::GetPosition(float normalizeTime, float3& position, quaternion& rotation) const {
    const float time = Clamp01(normalizeTime);
    int32_t last = -1;
    int32_t next = -1;
    GetLastAndNext(time, last, next);
    // The time lies before the first point, or there are no points.
    if (last < 0) {
        position = {};
        rotation = {};
        return false;
    }
    const CustomCurvePoint& from = totalPoints[last];
    if (next >= 0) {
        const CustomCurvePoint& to = totalPoints[next];
        // With points at 400 and 1000, time 0.55 becomes step 550, and t = 150 / 600 = 0.25.
        const float t = InverseLerp(from.lengthStep, to.lengthStep, time * LINE_STEP_MAX);
        return Interpolate(from, to, Min(t, 1.0f), position, rotation);
    }
    // At or past the last point, the end of the final stretch gives that point's position and the
    // direction of arrival.
    if (last > 0 && rotationFllowLine) {
        return Interpolate(totalPoints[last - 1], from, 1, position, rotation);
    }
    position = from.position;
    rotation = from.rotation;
    return true;
}

void CustomCruveLine::ApplyTo(Transform& transform, float normalizeTime) const {
    float3 position{};
    quaternion rotation;
    if (GetPosition(normalizeTime, position, rotation)) {
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
    }
}

void CustomCruveLine::GetLastAndNext(float normalizeTime, int32_t& lastIndex, int32_t& nextIndex) const {
    const float step = normalizeTime * LINE_STEP_MAX;
    // Strictly greater, so a step exactly on a point makes that point the last one. The two steps
    // around a stretch therefore differ, and `InverseLerp` has a nonzero range.
    const auto next = std::ranges::find_if(totalPoints, [step](const auto& point) { return point.lengthStep > step; });
    lastIndex = static_cast<int32_t>(next - totalPoints.begin()) - 1;
    nextIndex = next == totalPoints.end() ? -1 : lastIndex + 1;
}

bool CustomCruveLine::Interpolate(const CustomCurvePoint& from, const CustomCurvePoint& to, float t, float3& position,
                                  quaternion& rotation) const {
    // One linear end is enough to make the whole stretch straight and leave the handles unused.
    const bool isCurved = from.type == CustomCurvePointType::Curve && to.type == CustomCurvePointType::Curve;
    const bool hasDirection =
        isCurved ? GetCubicCurvePoint(from.position, from.handle2, to.handle1, to.position, t, position, rotation)
                 : GetLinearPoint(from.position, to.position, t, position, rotation);
    if (rotationFllowLine) {
        return hasDirection;
    }
    // Replaces the direction found above, so a stretch without one still gives a valid pose.
    rotation = Nlerp(from.rotation, to.rotation, t);
    return true;
}

bool CustomCruveLine::GetCubicCurvePoint(float3 p0, float3 p1, float3 p2, float3 p3, float t, float3& position,
                                         quaternion& rotation) {
    t = Clamp01(t);
    const float u = 1 - t;
    position = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    // The tangent is the derivative of the cubic above.
    return LookAlong(3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2), rotation);
}

bool CustomCruveLine::GetLinearPoint(float3 p1, float3 p2, float t, float3& position, quaternion& rotation) {
    position = Lerp(p1, p2, t);
    return LookAlong(p2 - p1, rotation);
}

} // namespace orrin
