/*
 * Implements the helpers for activity, hierarchy, layers, components, cloning and text width.
 * ForeachChildren walks with an explicit stack that all walks share, while ExtSetLayer and
 * ExtGetFullPath recurse. The shared stack has no lock, which is one reason to stay on the main
 * thread.
 */
#include "core/util/OrrinExtUtil.h"

#include "engine/base/strings/Text.h"

namespace orrin::OrrinExtUtil {
namespace {

/// The top of the one stack that all walks share. A walk that an action starts works above that of its caller.
class WalkStack : NonCopyable {
public:
    // Runs also when an action throws, so that the entries left by a broken-off walk never reach
    // the walk of its caller.
    ~WalkStack() { m_TempTransforms.resize(m_Floor); }

    // Compares with the floor and not with zero: if the outer walk still has 3 entries waiting,
    // the inner one begins at 3 and is done when the size is 3 again.
    bool isEmpty() const { return m_TempTransforms.size() == m_Floor; }
    void Push(Ref<Transform> transform) { m_TempTransforms.push_back(transform); }

    // Call it only while isEmpty() is false, or it takes an entry of the outer walk. The copy is
    // needed because pop_back() ends the life of the element that back() refers to.
    Ref<Transform> Pop() {
        const Ref<Transform> top = m_TempTransforms.back();
        m_TempTransforms.pop_back();
        return top;
    }

private:
    static std::vector<Ref<Transform>>& Shared() {
        static Immortal<std::vector<Ref<Transform>>> stack;
        return *stack;
    }

    // Must stay declared before `m_Floor`, which is initialised from it.
    std::vector<Ref<Transform>>& m_TempTransforms = Shared();
    const size_t m_Floor = m_TempTransforms.size();
};

// Goes up to the root before it appends anything, so the names come out from the top down: "A",
// then "A/B", then "A/B/C".
void GetTransformPath(const Transform& transform, std::string& path) {
    if (const Ref<Transform> parent = transform.parent()) {
        GetTransformPath(*parent, path);
        path += '/';
    }
    path += transform.name();
}

} // namespace

void ExtSetActive(Ref<SceneElement> element, bool active) {
    if (element && ExtGetActive(element) != active) {
        element->sceneObject()->SetActive(active);
    }
}

bool ExtGetActive(Ref<SceneElement> element) {
    return element && element->sceneObject()->activeSelf();
}

void ExtToogleActive(Ref<SceneElement> element) {
    ExtSetActive(element, !ExtGetActive(element));
}

bool IsChildOf(Ref<SceneElement> element, Ref<SceneElement> checkTarget) {
    return element && checkTarget && element->transform()->IsBelow(checkTarget->transform());
}

void RemoveAllChildren(Ref<SceneElement> element) {
    // Detaching a child runs its hooks, which may destroy either of the two.
    while (element && element->transform()->childCount() > 0) {
        const Ref<SceneObject> child = element->transform()->GetChild(0)->sceneObject();
        child->Destroy();
        // This is what lowers the child count. Destruction waits for the end of the frame, so
        // without the detachment the loop would find the same child again and again.
        child->transform()->SetParent(nullptr);
    }
}

void ExtSetLayer(Ref<SceneElement> element, int layer, bool allowChildred) {
    if (!element) {
        return;
    }
    element->sceneObject()->SetLayer(layer);
    const Ref<Transform> transform = element->transform();
    // The flag is part of the loop's condition, so without it no child is touched.
    for (int i = 0; allowChildred && i < transform->childCount(); ++i) {
        ExtSetLayer(transform->GetChild(i), layer, true);
    }
}

void ForeachChildren(Ref<SceneElement> element, const std::function<void(Ref<SceneObject>)>& action) {
    if (!element || !action) {
        return;
    }
    WalkStack stack;
    stack.Push(element->transform());
    while (!stack.isEmpty()) {
        // An entry may have been destroyed since it was pushed, and then comes back as a null
        // reference.
        if (const Ref<Transform> transform = stack.Pop()) {
            // The children are pushed before the action runs. Those that it adds to this object
            // are not visited, and those already pushed are still visited if it moves them
            // elsewhere.
            for (int i = 0; i < transform->childCount(); ++i) {
                stack.Push(transform->GetChild(i));
            }
            action(transform->sceneObject());
        }
    }
}

std::string ExtGetFullPath(Ref<SceneElement> element) {
    std::string path;
    if (element) {
        GetTransformPath(*element->transform(), path);
    }
    return path;
}

bool IsBone(Ref<SceneElement> element) {
    return element && element->name().starts_with("Bone_");
}

bool IsBindPoint(Ref<SceneElement> element) {
    return element && IsBindPointName(element->name());
}

bool IsBindPointName(std::string_view name) {
    return name.starts_with("Point_") || name.starts_with("P_");
}

Ref<Component> ExtAddComponent(Ref<SceneObject> go, const TypeInfo* type) {
    if (!go || !type) {
        return nullptr;
    }
    // A type without a `matches` test skips the search, so each call adds a new component.
    for (int i = 0; type->matches && i < go->componentCount(); ++i) {
        if (const Ref<Component> component = go->componentAt(i); type->matches(*component)) {
            return component;
        }
    }
    return go->AddComponent(*type);
}

Ref<Component> ExtGetComponent(Ref<SceneElement> element, std::string_view typeName) {
    return element ? element->GetComponent(typeName) : nullptr;
}

Ref<SceneObject> Clone(Ref<SceneObject> original, Ref<Transform> parent) {
    return original ? original->Clone(parent ? parent : original->transform()->parent()) : nullptr;
}

CoroutineHandle ExtStartCoroutine(Ref<Component> mono, Task routine) {
    return mono ? CoroutineHandle(mono, mono->StartTask(std::move(routine))) : CoroutineHandle();
}

int GetCustomLength(std::u16string_view input) {
    constexpr char16_t k_FirstWideUnit = 128;
    int length = 0;
    // Counts units, not characters: "ab" followed by "é" gives 1 + 1 + 2 = 4, and a character
    // stored as a surrogate pair gives 4 by itself.
    for (const char16_t unit : input) {
        length += unit >= k_FirstWideUnit ? 2 : 1;
    }
    return length;
}

int GetCustomLength(std::string_view input) {
    // Converted first because UTF-8 bytes would miscount: "é" is two bytes of 128 or more, which
    // would give 4 and not 2.
    return GetCustomLength(Text::ToUtf16(input));
}

} // namespace orrin::OrrinExtUtil
