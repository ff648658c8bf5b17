/*
 * Tests a normalised ray against each enabled collider whose layer is in the mask and keeps the
 * nearest hits, sorted, in the caller's span. The single-hit cast is the same walk with room for
 * one.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/MeshCollider.h"
#include "engine/scene/SceneObject.h"

namespace orrin::engine {
namespace {

/// Puts `hit` in its place among the first `count`, over the farthest when all are taken. Answers the new count.
size_t InsertByDistance(std::span<RaycastHit> hits, size_t count, const RaycastHit& hit) {
    // With 2, 5, 9 in a full span of three, a hit at 4 moves 5 over 9 and gives 2, 4, 5. The last
    // slot is overwritten without a comparison, so the caller must not pass a hit farther than it.
    count = Min(count + 1, hits.size());
    size_t place = count - 1;
    for (; place > 0 && hits[place - 1].distance > hit.distance; --place) {
        hits[place] = hits[place - 1];
    }
    hits[place] = hit;
    return count;
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    RaycastHit hit;
    return RaycastAll(ray, {&hit, 1}, maxDistance, mask) > 0 ? std::optional(hit) : std::nullopt;
}

int Physics::RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask mask) {
    const Ray unit{ray.origin, NormalizeSafe(ray.direction)};
    if (hits.empty() || unit.direction == float3(0) || glm::any(glm::isnan(unit.GetPoint(1)))) {
        return 0;
    }
    size_t count = 0;
    for (Collider* collider : ActiveList<Collider>::members()) {
        if ((mask & Layers::MaskOf(collider->sceneObject()->layer())) == 0) {
            continue;
        }
        // Once the span is full, only a hit no farther than the last one kept may replace it.
        const float reach = count == hits.size() ? hits.back().distance : maxDistance;
        if (const std::optional<float> distance = collider->Intersect(unit, reach)) {
            count = InsertByDistance(hits, count, {collider, unit.GetPoint(*distance), *distance});
        }
    }
    return static_cast<int>(count);
}

void RegisterPhysicsTypes() {
    TypeRegistry::Register<BoxCollider, SphereCollider, MeshCollider>();
}

} // namespace orrin::engine
