#pragma once

#include "engine/scene/Component.h"

namespace orrin::engine {

class RectangleTransform;

/// The base of a component that lives on a rectangle and wants to hear when it, or the canvas above it, changes. Adding
/// one gives its object a `RectangleTransform`.
class CanvasBehaviour : public Component {
public:
    static void Describe(TypeBuilder<CanvasBehaviour>& type);

    Ref<RectangleTransform> rectTransform() const;

protected:
    /// The rectangle's size or pivot has changed, also through a parent. Like the next, it is called inside the call
    /// that causes it, for the woken components of active objects, enabled or not.
    virtual void OnDimensionsChanged() {}
    /// A canvas at or above this object has been enabled, disabled or set up differently, or the object has a new place
    /// in the hierarchy. An object that has just become active gets it too, later in the frame, before it is drawn.
    virtual void OnCanvasHierarchyChanged() {}

    /// Runs `OnCanvasHierarchyChanged` on this object and on all below it.
    void NotifyCanvasHierarchyChanged() const;
    /// Makes the canvases at and above this object look again at what they have to draw.
    void NoteDrawnContentChanged() const;

private:
    friend class CanvasLoop;
    friend class RectangleTransform;

    /// Runs `OnCanvasHierarchyChanged` on the one object.
    static void NotifyPlaced(const SceneObject& object);
    static void TellCanvasHierarchyChanged(Component& listener);

    /// Appends those of the object's components that are to be notified.
    static void CollectListeners(const SceneObject& object, std::vector<Component*>& listeners);
    static void CollectListenersBelow(const Transform& transform, std::vector<Component*>& listeners);
};

} // namespace orrin::engine
