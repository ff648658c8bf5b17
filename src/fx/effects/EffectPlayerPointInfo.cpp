/*
 * Resolves an anchor, be it a transform, a model's bind points or a fixed place, to world
 * positions. `position` doubles as the memory: `InitPosition` and `GetPosition` renew it while the
 * anchor lives, and afterwards callers get the last value. Both ask `RefreshInstanceId` before
 * they touch a transform, since it may be gone.
 */
#include "fx/effects/EffectPlayerPointInfo.h"

#include "core/objects/IRenderObject.h"
#include "engine/scene/Transform.h"

namespace orrin {

EffectPlayerPointInfo EffectPlayerPointInfo::Create(Ref<Transform> transform) {
    EffectPlayerPointInfo point;
    point.pointType = EffectPlayerPointType::Transform;
    point.transform = transform;
    point.InitPosition();
    return point;
}

EffectPlayerPointInfo EffectPlayerPointInfo::Create(float3 position) {
    EffectPlayerPointInfo point;
    point.pointType = EffectPlayerPointType::Position;
    point.position = position;
    return point;
}

EffectPlayerPointInfo EffectPlayerPointInfo::Create(IBindPointGroup* bindPointGroup) {
    EffectPlayerPointInfo point;
    // Null gives a point that follows nothing: its id stays 0, so `RefreshInstanceId` returns
    // false.
    if (bindPointGroup) {
        point.bindPointGroup = bindPointGroup;
        point.m_BindGroupInstanceId = bindPointGroup->rootTransform().instanceId();
        point.m_BindGroupLifeToken = bindPointGroup->lifeToken();
        point.InitPosition();
    }
    return point;
}

bool EffectPlayerPointInfo::RefreshInstanceId() const {
    if (!isOnGroup()) {
        return pointType == EffectPlayerPointType::Transform && transform;
    }
    const bool isSameLife = bindPointGroup && bindPointGroup->lifeToken() == m_BindGroupLifeToken;
    const Ref<Transform> root = isSameLife ? bindPointGroup->rootTransform() : nullptr;
    // The life token and the root must both be those seen in `Create`. With 42 stored, a root with
    // id 57 sets the field to 0; should 42 come back, it no longer matches, so the point does not
    // follow again.
    if (!root || root.instanceId() != m_BindGroupInstanceId) {
        m_BindGroupInstanceId = 0;
    }
    return m_BindGroupInstanceId != 0;
}

Ref<Transform> EffectPlayerPointInfo::GetTransform(std::string_view bindPointName) const {
    if (!isOnGroup() || !RefreshInstanceId()) {
        return transform;
    }
    const Ref<Transform> bindPoint = bindPointGroup->GetBindPointTransform(bindPointName);
    return bindPoint ? bindPoint : bindPointGroup->rootTransform();
}

float3 EffectPlayerPointInfo::GetPosition(std::string_view bindPointName) {
    if (RefreshInstanceId()) {
        position = GetTransform(bindPointName)->position();
    }
    return position;
}

float3 EffectPlayerPointInfo::TransformPoint(std::string_view bindPointName, float3 localPosition) const {
    const Ref<Transform> frame = GetTransform(bindPointName);
    // Without a transform there is no rotation or scale: position (5, 0, 0) and local (1, 0, 0)
    // give (6, 0, 0).
    return frame ? frame->LocalToWorld(localPosition) : position + localPosition;
}

void EffectPlayerPointInfo::InitPosition() {
    if (RefreshInstanceId()) {
        position = (isOnGroup() ? bindPointGroup->rootTransform() : transform)->position();
    }
}

} // namespace orrin
