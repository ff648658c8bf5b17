#include "core/loop/ObjectDebugMono.h"

#include "engine/scene/SceneObject.h"

namespace orrin {

Ref<ObjectDebugMono> ObjectDebugMono::Get(Ref<SceneElement> element) {
    return element ? element->sceneObject()->GetOrAddComponent<ObjectDebugMono>() : nullptr;
}

void ObjectDebugMono::OnDrawGizmosSelected() const {
    if (const std::shared_ptr<IGizmoTarget> living = target.lock()) {
        living->OnDrawGizmosSelected();
    }
}

} // namespace orrin
