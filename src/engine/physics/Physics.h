#pragma once

#include <optional>
#include <span>

#include "engine/math/Ray.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"

namespace orrin::engine {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    float3 point{};
    float distance = 0;
};

/// Ray casts against the enabled colliders. A ray's direction may have any length; distances are in world units.
/// Nothing is allocated. Main thread only.
namespace Physics {

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = k_Infinity, LayerMask mask = Layers::k_All);

/// Fills `hits` with one hit for each collider, nearest first, and answers how many. When they do not all fit, the
/// farthest are left out.
int RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = k_Infinity,
               LayerMask mask = Layers::k_All);

} // namespace Physics

void RegisterPhysicsTypes();

} // namespace orrin::engine
