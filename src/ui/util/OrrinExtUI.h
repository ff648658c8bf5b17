#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "engine/scene/SceneElement.h"

namespace orrin {
class UIImage;
namespace engine {
class BasicText;
class Canvas;
class RectangleTransform;
} // namespace engine
} // namespace orrin

/// Helpers for canvases, the selection, the UI camera and texts. Given a missing object they do nothing, and answer
/// false or zeros. Main thread only.
namespace orrin::OrrinExtUtil {

/// Gives the object a canvas with a sorting of its own; a new canvas comes with a ray-caster.
void AddCanvas(Ref<SceneObject> obj, int sortingOrder, std::string_view layerName);
/// Destroys its ray-caster and its canvas at once.
void RemoveCanvas(Ref<SceneObject> obj);
void OverrideSorting(Canvas& canvas, std::string_view layerName, int sortingOrder);

/// Keeps its red, green and blue.
void ExtSetUIImageAlpha(Ref<UIImage> image, float alpha);

/// Whether the selected object is this one or lies below it.
bool TouchChild(Ref<SceneElement> element);
/// Selects it.
void FocusOn(Ref<SceneElement> element);

/// Where the UI camera sees a point, in the rectangle's local space; zero when it misses that plane.
float2 WorldToAnchoredPosition(float3 worldPos, Ref<RectangleTransform> parent);
float3 ScreenPointToLocalPointInRectangle(Ref<RectangleTransform> rectTrans, float3 screenPos);
/// Whether a screen point lies in the object's rectangle.
bool IsInRect(float x, float y, Ref<SceneElement> obj);

/// The size that `str` would have in this text. With `replaceSpace` no line breaks at a blank.
float2 ExtGetTextSize(Ref<BasicText> text, std::string_view str, bool replaceSpace);

} // namespace orrin::OrrinExtUtil

namespace orrin::Util {

/// Where the canvas's camera sees a point, in the canvas's local space. A miss gives zero and a console error.
float2 WorldPointToUGUI(Ref<Canvas> canvas, float3 position);
/// On the root canvas.
float2 WorldPointToUGUI(float3 position);
/// Through the UI camera.
float2 WorldPointToScreen(float3 position);

} // namespace orrin::Util
