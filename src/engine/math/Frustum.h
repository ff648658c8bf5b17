#pragma once

#include <algorithm>
#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"

namespace orrin::engine {

/// Left, right, bottom, top, near and far, with unit normals that point inward.
using FrustumPlanes = std::array<Plane, 6>;

/// False only for a box that lies wholly outside one of the planes.
inline bool MayBeVisible(const FrustumPlanes& planes, const Bounds& bounds) {
    return std::none_of(planes.begin(), planes.end(), [&](const Plane& plane) {
        return plane.IsSphereOutside(bounds.center, Dot(glm::abs(plane.normal), bounds.extents));
    });
}

} // namespace orrin::engine
