/*
 * Marks the vertices of the graphic on the same object dirty, so that its mesh is populated and
 * modified anew.
 */
#include "engine/canvas/graphics/MeshModifier.h"

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void MeshModifier::Describe(TypeBuilder<MeshModifier>& type) {
    type.Base<CanvasBehaviour>();
}

void MeshModifier::SetVerticesDirty() const {
    if (const Ref<Graphic> modified = graphic()) {
        modified->SetVerticesDirty();
    }
}

} // namespace orrin::engine
