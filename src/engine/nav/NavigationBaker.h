#pragma once

#include "engine/base/files/ByteStream.h"
#include "engine/math/Bounds.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin::engine {

/// In world units.
struct NavigationSettings {
    static void Describe(TypeBuilder<NavigationSettings>& type);

    float cellSize = 0.25f;
    /// The mesh lies up to this far above the ground.
    float cellHeight = 0.2f;
    float agentHeight = 2;
    /// How far the mesh keeps from baked walls and edges. Obstacles are carved at their own size.
    float agentRadius = 0.5f;
    float agentClimb = 0.5f;
    /// In degrees.
    float maxSlope = 45;
};

struct BakedNavigation {
    /// For `NavigationMesh::InitData`.
    Bytes bytes;
    /// Around the triangles, from a step below them to an agent's height above.
    Bounds bounds;
};

/// Three corners to a triangle, clockwise from above for ground; steep ones are walls. The same input gives the same
/// bytes. Throws `ArgumentOutOfRangeError` without triangles, and for sizes or settings that cannot be baked.
BakedNavigation BakeNavigation(std::span<const float3> corners, const NavigationSettings& settings = {});

} // namespace orrin::engine
