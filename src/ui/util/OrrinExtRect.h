#pragma once

#include "engine/canvas/RectangleTransform.h"

/// Helpers for the rectangle of a scene object, or of a component's object. Where the object is missing or has only a
/// plain transform they do nothing, and answer none or zeros. The forms for one axis keep the other.
namespace orrin::OrrinExtUtil {

Ref<RectangleTransform> ExtGetRectTransform(Ref<SceneElement> element);

void ExtSetAnchoredPosition(Ref<SceneElement> element, float x, float y);
void ExtSetAnchoredPositionX(Ref<SceneElement> element, float x);
void ExtSetAnchoredPositionY(Ref<SceneElement> element, float y);
/// Copies that of `rectTransform`.
void ExtSetAnchoredPositionByRectTransform(Ref<SceneElement> element, Ref<RectangleTransform> rectTransform);

float2 ExtGetSizeDelta(Ref<SceneElement> element);
float ExtGetSizeDeltaX(Ref<SceneElement> element);
float ExtGetSizeDeltaY(Ref<SceneElement> element);
void ExtSetSizeDelta(Ref<SceneElement> element, float2 sizeDelta);
void ExtSetSizeDeltaXY(Ref<SceneElement> element, float x, float y);
void ExtSetSizeDeltaX(Ref<SceneElement> element, float x);
void ExtSetSizeDeltaY(Ref<SceneElement> element, float y);

void ExtSetOffSet(Ref<SceneElement> element, float minX, float minY, float maxX, float maxY);
void ExtSetOffSetMin(Ref<SceneElement> element, float minX, float minY);
void ExtSetOffSetMinX(Ref<SceneElement> element, float minX);
void ExtSetOffSetMinY(Ref<SceneElement> element, float minY);
void ExtSetOffSetMax(Ref<SceneElement> element, float maxX, float maxY);
void ExtSetOffSetMaxX(Ref<SceneElement> element, float maxX);
void ExtSetOffSetMaxY(Ref<SceneElement> element, float maxY);

/// In degrees.
void ExtSetLocalEulerAngle(Ref<SceneElement> element, float x, float y, float z);

/// Rebuilds its layout now.
void ExtForceRebuildImmediate(Ref<SceneElement> element);

/// A point that counts from the rectangle's pivot, counted from its centre instead: the anchored position of a child
/// with centred anchors.
float2 ExtLocalToAnchorPos(Ref<RectangleTransform> rectTransform, float x, float y);
/// The same for the point that the rectangle's local-to-world transform makes of (x, y, its own world z).
float2 ExtWorldToAnchorPos(Ref<RectangleTransform> rectTransform, float x, float y);

/// Stretches a bar from one point of its parent's space to another: along its y axis when its pivot is on the bottom
/// edge, else along its x axis when it is on the left edge. With any other pivot nothing changes.
void ExtLookAt(Ref<RectangleTransform> rectTrans, float3 localStart, float3 localTarget);

} // namespace orrin::OrrinExtUtil

namespace orrin::Util {

/// Puts `go` at the origin of `parent`, unrotated and unscaled. With `isResetSizeDelta` a rectangle's anchored position
/// and size delta become zero too.
void AddChild(Ref<SceneObject> go, Ref<Transform> parent, bool isResetSizeDelta = false);

} // namespace orrin::Util
