#pragma once

#include "core/containers/NonSequenceSetId.h"
#include "core/geometry/BoundsSphere.h"
#include "engine/scene/Component.h"

namespace orrin {

enum class NavgationObstacleType : int32_t { RotationBox, StaticBox, Capsule };

/// Carves the navigation meshes that it overlaps while it is enabled. Moving it carves nothing until `Refresh`, and its
/// object's scale plays no part.
class NavgationObstacle : public Component {
public:
    static void Describe(TypeBuilder<NavgationObstacle>& type);

    float3 boxSize() const { return m_BoxSize; }
    void SetBoxSize(float3 size);
    /// Diameter and height.
    float2 capsuleSize() const { return m_CapsuleSize; }
    void SetCapsuleSize(float2 size);
    /// Hides `Component::type`.
    NavgationObstacleType type() const { return m_Type; }
    void SetType(NavgationObstacleType type);

    /// Takes the object's present pose.
    void Refresh();

    /// As of the last `Refresh`.
    BoundsSphere Bounds;
    float yRadian = 0;

private:
    void OnEnabled() override { Refresh(); }
    void OnDisabled() override { Refresh(); }

    bool IsCapsule() const { return m_Type == NavgationObstacleType::Capsule; }
    template <class Size>
    void Resize(Size& size, Size newSize, bool isInUse);

    float3 m_BoxSize{};
    float2 m_CapsuleSize{};
    NavgationObstacleType m_Type = NavgationObstacleType::RotationBox;
    NonSequenceSetId m_CacheId;
};

} // namespace orrin
