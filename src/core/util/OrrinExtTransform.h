#pragma once

#include "engine/scene/Transform.h"

/// Setters for the pose of a scene object, or of a component's object; nothing for a missing one. The forms for one
/// axis keep the other two.
namespace orrin::OrrinExtUtil {

/// In the world.
void ExtSetPosition(Ref<SceneElement> element, float x, float y, float z);
void ExtSetPositionX(Ref<SceneElement> element, float x);
void ExtSetPositionY(Ref<SceneElement> element, float y);
void ExtSetPositionZ(Ref<SceneElement> element, float z);

void ExtSetLocalPosition(Ref<SceneElement> element, float x, float y, float z);
void ExtSetLocalPositionX(Ref<SceneElement> element, float x);
void ExtSetLocalPositionY(Ref<SceneElement> element, float y);
void ExtSetLocalPositionZ(Ref<SceneElement> element, float z);

void ExtSetLocalScale(Ref<SceneElement> element, float x, float y, float z);
void ExtSetLocalScaleX(Ref<SceneElement> element, float x);
void ExtSetLocalScaleY(Ref<SceneElement> element, float y);
void ExtSetLocalScaleZ(Ref<SceneElement> element, float z);

/// Euler angles in the world, in degrees.
void ExtSetRotation(Ref<SceneElement> element, float x, float y, float z);
void ExtSetRotationX(Ref<SceneElement> element, float x);
void ExtSetRotationY(Ref<SceneElement> element, float y);
void ExtSetRotationZ(Ref<SceneElement> element, float z);

void SetLocalPose(Ref<SceneElement> element, float3 position, quaternion rotation, float3 scale);
/// Puts it at its parent's origin, unrotated and unscaled.
void ResetLocalPose(Ref<SceneElement> element);

} // namespace orrin::OrrinExtUtil
