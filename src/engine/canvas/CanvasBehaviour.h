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
    /// A canvas on this object or above it has been enabled, disabled or sorted differently.
    virtual void OnCanvasHierarchyChanged() {}

    /// Runs `OnCanvasHierarchyChanged` on this object and on all below it.
    void NotifyCanvasHierarchyChanged() const;

private:
    friend class RectangleTransform;

    /// Appends those of the object's components that are to be notified.
    static void CollectListeners(const SceneObject& object, std::vector<Component*>& listeners);
    static void CollectListenersBelow(const Transform& transform, std::vector<Component*>& listeners);
};

} // namespace orrin::engine
