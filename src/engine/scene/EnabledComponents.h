#pragma once

#include "engine/scene/SceneObject.h"

namespace orrin::engine {

/// Calls `visit` with each active and enabled `T` on the element's object, in order. It may add and destroy components.
template <class T, class Visit>
void ForEachEnabled(const SceneElement& element, Visit visit) {
    const Ref<SceneObject> object = element.sceneObject();
    for (int i = 1; object && i < object->componentCount(); ++i) {
        const Ref<Component> component = object->componentAt(i);
        if (T* found = component->isActiveAndEnabled() ? dynamic_cast<T*>(component.get()) : nullptr) {
            visit(*found);
            // One that has destroyed itself has left its place to the next.
            i -= component ? 0 : 1;
        }
    }
}

/// The first active and enabled `T` on the element's object.
template <class T>
Ref<T> FindEnabled(const SceneElement& element) {
    Ref<T> first;
    ForEachEnabled<T>(element, [&first](T& found) { first = first ? first : &found; });
    return first;
}

/// The nearest active and enabled `T` at or above `transform`.
template <class T>
Ref<T> FindEnabledAbove(Ref<Transform> transform) {
    for (; transform; transform = transform->parent()) {
        if (const Ref<T> found = FindEnabled<T>(*transform)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace orrin::engine
