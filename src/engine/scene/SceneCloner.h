#pragma once

#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace orrin::engine {

/// Copies a subtree: first its objects and components, then their fields, so that references can follow.
class SceneCloner : NonCopyable {
public:
    /// The copy is outside the scene, and none of its hooks but `OnLoaded` has run.
    static SceneObject& Clone(const SceneObject& original);

    /// The counterpart of `original` in the clone that is being made; `original` itself when it is not part of that.
    static Object* CloneOf(Object* original);

private:
    SceneCloner() = default;
    ~SceneCloner();

    SceneObject& CopyStructure(SceneObject& original, Transform* parent);
    void Pair(SceneElement& original, SceneElement& clone);
    void CopyFields() const;

    std::vector<SceneElement*> m_Originals;
    std::vector<std::pair<Component*, const Component*>> m_Components;
};

} // namespace orrin::engine
