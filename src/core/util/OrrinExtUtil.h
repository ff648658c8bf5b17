#pragma once

#include <functional>
#include <string>

#include "core/loop/CoroutineHandle.h"
#include "engine/scene/SceneObject.h"

/// Helpers over the scene. A `SceneElement` is a scene object, or a component that stands for its object. Given one
/// that is missing or destroyed they do nothing, and answer false, none or the empty text. Main thread only.
///
/// Those for poses, cameras and materials are in the "OrrinExt..." headers beside this one; those for
/// rectangles, text and widgets are in `ui/`.
namespace orrin::OrrinExtUtil {

inline bool IsNull(Ref<SceneElement> element) {
    return !element || !element->sceneObject();
}

/// These three are about the object's own flag, not that of its ancestors.
void ExtSetActive(Ref<SceneElement> element, bool active);
bool ExtGetActive(Ref<SceneElement> element);
void ExtToogleActive(Ref<SceneElement> element);

/// Whether `checkTarget` is the object itself or one of its ancestors.
bool IsChildOf(Ref<SceneElement> element, Ref<SceneElement> checkTarget);

/// The children are detached at once and destroyed at the end of the frame.
void RemoveAllChildren(Ref<SceneElement> element);

/// With `allowChildred`, on all its descendants too.
void ExtSetLayer(Ref<SceneElement> element, int layer, bool allowChildred);

/// Visits the object and its descendants, active or not: a parent before its children, the last child first. One that
/// the action has destroyed is passed over.
void ForeachChildren(Ref<SceneElement> element, const std::function<void(Ref<SceneObject>)>& action);

/// The names from the topmost ancestor down to the object, joined by '/'.
std::string ExtGetFullPath(Ref<SceneElement> element);

/// By its name: "Bone_...".
bool IsBone(Ref<SceneElement> element);
/// By its name: "Point_..." or "P_...".
bool IsBindPoint(Ref<SceneElement> element);
bool IsBindPointName(std::string_view name);

/// The object's component of that type, added when it has none.
Ref<Component> ExtAddComponent(Ref<SceneObject> go, const TypeInfo* type);
template <class T>
Ref<T> ExtAddComponent(Ref<SceneObject> go) {
    return go ? go->GetOrAddComponent<T>() : nullptr;
}

Ref<Component> ExtGetComponent(Ref<SceneElement> element, std::string_view typeName);

/// The nearest one on an ancestor, active or not.
template <class T>
Ref<T> ExtGetParentComponent(Ref<Transform> transform) {
    const Ref<Transform> parent = transform ? transform->parent() : nullptr;
    return parent ? parent->GetComponentAbove<T>(Inactive::Include) : nullptr;
}

/// A copy under `parent`, or beside the original when there is none.
Ref<SceneObject> Clone(Ref<SceneObject> original, Ref<Transform> parent = nullptr);
/// Copies the component's object, and answers the copy's `T`.
template <std::derived_from<Component> T>
Ref<T> Clone(Ref<T> original, Ref<Transform> parent = nullptr) {
    const Ref<SceneObject> copy = original ? Clone(original->sceneObject(), parent) : nullptr;
    return copy ? copy->GetComponent<T>() : nullptr;
}

CoroutineHandle ExtStartCoroutine(Ref<Component> mono, Task routine);

/// The width of a text in columns: 2 for each 16-bit unit outside ASCII, 1 for any other.
int GetCustomLength(std::u16string_view input);
int GetCustomLength(std::string_view input);

} // namespace orrin::OrrinExtUtil
