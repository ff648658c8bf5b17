#pragma once

#include <string_view>

#include "engine/base/WeakPointer.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace orrin::engine {
class Transform;
}

namespace orrin {

class IBindPointGroup;

enum class EffectPlayerPointType { BindPointGroup, Position, Transform };

/// Where an effect is: on a transform, on the bind points of a model, or at a place in the world. A value. Once what it
/// follows has been destroyed or released, it stays at the last position it saw.
struct EffectPlayerPointInfo {
    static EffectPlayerPointInfo Create(Ref<Transform> transform);
    static EffectPlayerPointInfo Create(float3 position);
    static EffectPlayerPointInfo Create(IBindPointGroup* bindPointGroup);

    /// Whether it still follows something.
    bool RefreshInstanceId() const;

    /// Of a live group the named bind point, or its root when it has none of that name. Otherwise `transform`.
    Ref<Transform> GetTransform(std::string_view bindPointName) const;
    /// In world space. It becomes `position`.
    float3 GetPosition(std::string_view bindPointName);
    /// From the bind point's space to the world's; without a transform, an offset from `position`.
    float3 TransformPoint(std::string_view bindPointName, float3 localPosition) const;
    /// Takes `position` from the transform or the group's root.
    void InitPosition();

    Ref<Transform> transform;
    WeakPointer<IBindPointGroup> bindPointGroup;
    float3 position{};
    EffectPlayerPointType pointType = EffectPlayerPointType::BindPointGroup;

private:
    bool isOnGroup() const { return pointType == EffectPlayerPointType::BindPointGroup; }

    /// Of the group's root; 0 for good once the group has been found gone.
    mutable int32_t m_BindGroupInstanceId = 0;
    uint32_t m_BindGroupLifeToken = 0;
};

} // namespace orrin
