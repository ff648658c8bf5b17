#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin {

enum class CustomCurvePointType : int32_t { Linear, Curve };

struct CustomCurvePoint {
    static void Describe(TypeBuilder<CustomCurvePoint>& type);

    /// A curve point whose handles lie one unit before and behind it.
    static CustomCurvePoint Create(float3 position);

    /// The other handle is mirrored through the position.
    void SetHandle1(float3 v);
    void SetHandle2(float3 v);
    /// The handles move along.
    void SetPosition(float3 pos);

    /// Its place along the line, from 0 to `CustomCruveLine::LINE_STEP_MAX`.
    float lengthStep = 0;
    CustomCurvePointType type = CustomCurvePointType::Linear;
    float3 position{};
    quaternion rotation;
    /// The control points of the stretch that ends here and of the one that starts here.
    float3 handle1{};
    float3 handle2{};
};

/// A line through points: a cubic Bezier between two curve points, straight elsewhere.
struct CustomCruveLine {
    static constexpr float LINE_STEP_MAX = 1000;

    static void Describe(TypeBuilder<CustomCruveLine>& type);

    /// The pose at a time from 0 to 1. False before the first point, and where the line has no direction to follow.
    bool GetPosition(float normalizeTime, float3& position, quaternion& rotation) const;
    /// Makes that the local pose of `transform`; nothing where `GetPosition` answers false.
    void ApplyTo(Transform& transform, float normalizeTime) const;
    /// The points around a time, which is not clamped; -1 for none.
    void GetLastAndNext(float normalizeTime, int32_t& lastIndex, int32_t& nextIndex) const;

    /// The rotation looks along the line. Where that has no direction it is the identity, and the answer is false.
    static bool GetCubicCurvePoint(float3 p0, float3 p1, float3 p2, float3 p3, float t, float3& position,
                                   quaternion& rotation);
    static bool GetLinearPoint(float3 p1, float3 p2, float t, float3& position, quaternion& rotation);

    /// Otherwise the points' own rotations are blended.
    bool rotationFllowLine = true;
    /// By ascending `lengthStep`.
    std::vector<CustomCurvePoint> totalPoints;

private:
    bool Interpolate(const CustomCurvePoint& from, const CustomCurvePoint& to, float t, float3& position,
                     quaternion& rotation) const;
};

} // namespace orrin
