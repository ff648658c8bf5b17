/*
 * Tells components about changes in the canvas hierarchy, for one object or for a whole subtree.
 * The listeners are collected first and called afterwards, so a handler that changes the hierarchy
 * does not disturb the walk that found it. Changes to drawn content take another path: they count
 * up a version on the rectangles above, and no component is called.
 */
#include "engine/canvas/CanvasBehaviour.h"

#include "engine/canvas/RectangleTransform.h"
#include "engine/scene/SceneCore.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void CanvasBehaviour::Describe(TypeBuilder<CanvasBehaviour>& type) {
    type.Require<RectangleTransform>();
}

Ref<RectangleTransform> CanvasBehaviour::rectTransform() const {
    return RectangleTransform::Of(transform());
}

void CanvasBehaviour::NotifyCanvasHierarchyChanged() const {
    SceneCore::Instance().CollectThenCall(
        [this](std::vector<Component*>& listeners) { CollectListenersBelow(*transform(), listeners); },
        TellCanvasHierarchyChanged);
}

void CanvasBehaviour::NoteDrawnContentChanged() const {
    // The walk starts at this object's own transform and continues past plain transforms, so
    // rectangles above a plain one are counted up too.
    for (Ref<Transform> above = transform(); above; above = above->parent()) {
        if (const Ref<RectangleTransform> rectangle = RectangleTransform::Of(above)) {
            ++rectangle->m_HierarchyVersion;
        }
    }
}

void CanvasBehaviour::NotifyPlaced(const SceneObject& object) {
    SceneCore::Instance().CollectThenCall(
        [&](std::vector<Component*>& listeners) { CollectListeners(object, listeners); }, TellCanvasHierarchyChanged);
}

void CanvasBehaviour::TellCanvasHierarchyChanged(Component& listener) {
    // The cast holds because both collectors append nothing but a `CanvasBehaviour`.
    static_cast<CanvasBehaviour&>(listener).OnCanvasHierarchyChanged();
}

void CanvasBehaviour::CollectListeners(const SceneObject& object, std::vector<Component*>& listeners) {
    for (int i = 1; object.activeInHierarchy() && i < object.componentCount(); ++i) {
        if (const auto listener = object.componentAt(i).As<CanvasBehaviour>(); listener && listener->hasWoken()) {
            listeners.push_back(listener.get());
        }
    }
}

void CanvasBehaviour::CollectListenersBelow(const Transform& transform, std::vector<Component*>& listeners) {
    const SceneObject& object = *transform.sceneObject();
    CollectListeners(object, listeners);
    // An inactive object ends the descent, since nothing below it can be active in the hierarchy.
    for (int i = 0; object.activeInHierarchy() && i < transform.childCount(); ++i) {
        CollectListenersBelow(*transform.GetChild(i), listeners);
    }
}

} // namespace orrin::engine
