#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace orrin::engine {

class Camera;
class SceneObject;

/// Fingers count as the primary button.
enum class PointerButton { Primary, Secondary, Middle };

/// An object under a point of the screen.
struct PointerHit {
    Ref<SceneObject> object{};
    /// Empty for an overlay.
    Ref<Camera> camera{};
    /// What decides which hit is in front, most telling first; the greater wins.
    bool isOverlay = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int32_t canvasId = 0;
    int depth = 0;
};

/// One finger or the mouse, as the handlers of "EventHandlers.h" see it. Positions are in screen pixels.
struct PointerEvent {
    int pointerId = 0;
    PointerButton button = PointerButton::Primary;
    float2 position{};
    /// Since the last frame.
    float2 delta{};
    float2 pressPosition{};
    /// In notches of the wheel.
    float2 scrollDelta{};
    /// The camera of what was under the pointer when it went down, and of what is under it now; empty for an overlay.
    Ref<Camera> pressCamera;
    Ref<Camera> enterCamera;
    /// The foremost object under the pointer.
    Ref<SceneObject> hitObject;
    /// Who took the press, and who takes the drag.
    Ref<SceneObject> pressedObject;
    Ref<SceneObject> draggedObject;
    bool isDragging = false;
};

} // namespace orrin::engine
