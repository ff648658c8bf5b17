/*
 * Implements the setters through one small descriptor that pairs a getter and a setter of
 * `Transform` as member pointers. The setters for a single vector pick one of four constant
 * channels, and replace either the whole vector or one axis of it. The test for a missing element
 * sits in the channel, so these setters need none of their own. A whole local pose bypasses the
 * channels and is written to the transform directly.
 */
#include "core/util/OrrinExtTransform.h"

namespace orrin::OrrinExtUtil {
namespace {

/// One of a transform's vectors.
struct Channel {
    // Both must name the same vector in the same space. SetAxis writes back what it has read, so a
    // mismatched pair would also change the axes that should stay.
    float3 (Transform::*get)() const;
    void (Transform::*set)(float3);

    void Set(Ref<SceneElement> element, float3 value) const {
        // Unary `*` binds tighter than `.*`, so the reference is followed first and the setter is
        // then called on the transform itself.
        if (element) {
            (*element->transform().*set)(value);
        }
    }

    // Reads the whole vector, replaces one component and writes the whole back: 9 for the y of (1,
    // 2, 3) gives (1, 9, 3).
    void SetAxis(Ref<SceneElement> element, float float3::*axis, float value) const {
        if (element) {
            float3 vector = (*element->transform().*get)();
            vector.*axis = value;
            Set(element, vector);
        }
    }
};

constexpr Channel k_Position{&Transform::position, &Transform::SetPosition};
constexpr Channel k_LocalPosition{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr Channel k_LocalScale{&Transform::localScale, &Transform::SetLocalScale};
// One rotation can be written as several triples of angles. The forms for one axis therefore keep
// the other two as `eulerAngles` reports them at that moment.
constexpr Channel k_Rotation{&Transform::eulerAngles, &Transform::SetEulerAngles};

} // namespace

void ExtSetPosition(Ref<SceneElement> element, float x, float y, float z) {
    k_Position.Set(element, {x, y, z});
}

void ExtSetPositionX(Ref<SceneElement> element, float x) {
    k_Position.SetAxis(element, &float3::x, x);
}

void ExtSetPositionY(Ref<SceneElement> element, float y) {
    k_Position.SetAxis(element, &float3::y, y);
}

void ExtSetPositionZ(Ref<SceneElement> element, float z) {
    k_Position.SetAxis(element, &float3::z, z);
}

void ExtSetLocalPosition(Ref<SceneElement> element, float x, float y, float z) {
    k_LocalPosition.Set(element, {x, y, z});
}

void ExtSetLocalPositionX(Ref<SceneElement> element, float x) {
    k_LocalPosition.SetAxis(element, &float3::x, x);
}

void ExtSetLocalPositionY(Ref<SceneElement> element, float y) {
    k_LocalPosition.SetAxis(element, &float3::y, y);
}

void ExtSetLocalPositionZ(Ref<SceneElement> element, float z) {
    k_LocalPosition.SetAxis(element, &float3::z, z);
}

void ExtSetLocalScale(Ref<SceneElement> element, float x, float y, float z) {
    k_LocalScale.Set(element, {x, y, z});
}

void ExtSetLocalScaleX(Ref<SceneElement> element, float x) {
    k_LocalScale.SetAxis(element, &float3::x, x);
}

void ExtSetLocalScaleY(Ref<SceneElement> element, float y) {
    k_LocalScale.SetAxis(element, &float3::y, y);
}

void ExtSetLocalScaleZ(Ref<SceneElement> element, float z) {
    k_LocalScale.SetAxis(element, &float3::z, z);
}

void ExtSetRotation(Ref<SceneElement> element, float x, float y, float z) {
    k_Rotation.Set(element, {x, y, z});
}

void ExtSetRotationX(Ref<SceneElement> element, float x) {
    k_Rotation.SetAxis(element, &float3::x, x);
}

void ExtSetRotationY(Ref<SceneElement> element, float y) {
    k_Rotation.SetAxis(element, &float3::y, y);
}

void ExtSetRotationZ(Ref<SceneElement> element, float z) {
    k_Rotation.SetAxis(element, &float3::z, z);
}

void SetLocalPose(Ref<SceneElement> element, float3 position, quaternion rotation, float3 scale) {
    if (element) {
        Transform& transform = *element->transform();
        // All three parts are relative to the parent, so none of these calls needs the result of
        // another.
        transform.SetLocalScale(scale);
        transform.SetLocalRotation(rotation);
        transform.SetLocalPosition(position);
    }
}

void ResetLocalPose(Ref<SceneElement> element) {
    // The empty braces make the same value as `DefaultQuaternion::identity`.
    SetLocalPose(element, float3(0), {}, float3(1));
}

} // namespace orrin::OrrinExtUtil
