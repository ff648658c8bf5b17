#pragma once

#include <algorithm>
#include <span>

#include "core/geometry/BoundsBox.h"
#include "engine/math/Frustum.h"
#include "engine/scene/Ref.h"

namespace orrin::engine {
class Camera;
}

/// Bounds against a camera's planes. Touching counts as inside, and without planes everything is. The tests may run on
/// any thread.
namespace orrin::FrustumCullUtil {

inline constexpr int32_t NUM_PLANES = std::tuple_size_v<FrustumPlanes>;

/// `cullingSphere` encloses the view volume. `planes` stay as they are when the camera's projection is degenerate.
void GetCullingParams(Ref<Camera> camera, FrustumPlanes& planes, BoundsSphere& cullingSphere);

inline bool Intersects(std::span<const Plane> planes, const BoundsBox& b) {
    const float3 min = b.min();
    const float3 max = b.max();
    return std::none_of(planes.begin(), planes.end(), [&](const Plane& plane) {
        const float3 n = plane.normal;
        return plane.DistanceTo({n.x >= 0 ? max.x : min.x, n.y >= 0 ? max.y : min.y, n.z >= 0 ? max.z : min.z}) < 0;
    });
}

inline bool Intersects(std::span<const Plane> planes, const BoundsSphere& s) {
    return std::none_of(planes.begin(), planes.end(),
                        [&](const Plane& plane) { return plane.IsSphereOutside(s.center, s.radius); });
}

inline bool Contains(std::span<const Plane> planes, const BoundsSphere& s) {
    return std::all_of(planes.begin(), planes.end(),
                       [&](const Plane& plane) { return s.radius <= plane.DistanceTo(s.center); });
}

} // namespace orrin::FrustumCullUtil
