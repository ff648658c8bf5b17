#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace orrin {

/// A plain object that can draw debug shapes for itself.
class IGizmoTarget {
public:
    virtual void OnDrawGizmosSelected() = 0;

protected:
    ~IGizmoTarget() = default;
};

/// Lets a tool that has selected a scene object reach the plain object behind it.
class ObjectDebugMono : public Component {
public:
    /// The one on that object, added if need be; none for none.
    static Ref<ObjectDebugMono> Get(Ref<SceneElement> element);

    void OnDrawGizmosSelected() const;

    std::weak_ptr<IGizmoTarget> target;
};

} // namespace orrin
