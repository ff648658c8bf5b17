#pragma once

#include "engine/math/Ray.h"

namespace orrin::engine {

/// A ray made ready for tests against many boxes that lie along the axes.
class SlabRay {
public:
    /// The stretch of the ray's line that lies within a box.
    struct Span {
        float enter = -k_Infinity;
        float leave = k_Infinity;

        /// Whether any of it is between the ray's origin and `maxDistance`.
        bool IsWithin(float maxDistance) const { return enter <= leave && leave >= 0 && enter <= maxDistance; }
    };

    explicit SlabRay(const Ray& ray) : m_Origin(ray.origin), m_InverseDirection(1.0f / ray.direction) {}

    /// Faces belong to the box, also for a ray that runs along one.
    Span Clip(float3 min, float3 max) const {
        const float3 toMin = (min - m_Origin) * m_InverseDirection;
        const float3 toMax = (max - m_Origin) * m_InverseDirection;
        Span span;
        for (int axis = 0; axis < 3; ++axis) {
            const bool isBackward = m_InverseDirection[axis] < 0;
            const float enter = isBackward ? toMax[axis] : toMin[axis];
            const float leave = isBackward ? toMin[axis] : toMax[axis];
            // A ray in the plane of a face gives a NaN, which fails these tests and so sets no limit.
            span.enter = enter > span.enter ? enter : span.enter;
            span.leave = leave < span.leave ? leave : span.leave;
        }
        return span;
    }

private:
    float3 m_Origin;
    float3 m_InverseDirection;
};

} // namespace orrin::engine
