#pragma once

#include "engine/math/Vector.h"

namespace orrin::engine {

struct Ray {
    float3 origin{};
    /// Distances along the ray count in lengths of this, so it is normally a unit vector.
    float3 direction = k_Forward;

    float3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace orrin::engine
