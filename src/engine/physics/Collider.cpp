#include "engine/physics/Collider.h"

#include "engine/physics/SlabRay.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

std::optional<float> IfWithin(float distance, float maxDistance) {
    return distance >= 0 && distance <= maxDistance && std::isfinite(distance) ? std::optional(distance) : std::nullopt;
}

} // namespace

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray, float maxDistance) {
    // The box is scaled rather than the ray, so that an axis scaled to nothing only flattens it.
    const Transform& pose = *transform();
    const quaternion toBox = Inverse(pose.rotation());
    const float3 extents = glm::abs(size * pose.lossyScale()) * 0.5f;
    const SlabRay local({toBox * (ray.origin - pose.LocalToWorld(center)), toBox * ray.direction});
    const SlabRay::Span span = local.Clip(-extents, extents);
    return span.IsWithin(maxDistance) ? IfWithin(span.enter, maxDistance) : std::nullopt;
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

std::optional<float> SphereCollider::Intersect(const Ray& ray, float maxDistance) {
    const Transform& pose = *transform();
    const float3 scale = glm::abs(pose.lossyScale());
    const float worldRadius = radius * Max(scale.x, Max(scale.y, scale.z));
    const float3 toCenter = pose.LocalToWorld(center) - ray.origin;
    const float toNearest = Dot(toCenter, ray.direction);
    // From the offset of the nearest point, which keeps its precision for a small sphere far away.
    const float halfChordSquared = worldRadius * worldRadius - LengthSquared(toCenter - ray.direction * toNearest);
    return halfChordSquared >= 0 ? IfWithin(toNearest - std::sqrt(halfChordSquared), maxDistance) : std::nullopt;
}

} // namespace orrin::engine
