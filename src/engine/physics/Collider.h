#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Component.h"

namespace orrin::engine {

/// A shape that rays can hit while it is enabled, on its object's layer and wherever its transform is now. It is hit
/// from outside only: a ray that starts within it passes through.
class Collider : public Component {
public:
    /// How far along a ray with a unit direction it is hit, if within `maxDistance`.
    virtual std::optional<float> Intersect(const Ray& ray, float maxDistance) = 0;

private:
    void OnEnabled() final { m_Entry.Join(*this); }
    void OnDisabled() final { m_Entry.Leave(); }

    ActiveList<Collider>::Entry m_Entry;
};

class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    std::optional<float> Intersect(const Ray& ray, float maxDistance) override;

    float3 center{0};
    /// A side may be 0: a flat box is hit from either face.
    float3 size{1};
};

/// It stays round: the radius is scaled by the largest of the object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    std::optional<float> Intersect(const Ray& ray, float maxDistance) override;

    float3 center{0};
    float radius = 0.5f;
};

} // namespace orrin::engine
