#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace orrin::engine {

/// The base of a component that changes the mesh of the graphic on its object, each time that has been populated. The
/// enabled ones run in component order.
class MeshModifier : public CanvasBehaviour {
public:
    static void Describe(TypeBuilder<MeshModifier>& type);

    Ref<Graphic> graphic() const { return GetComponent<Graphic>(); }

    /// Called once for each of the graphic's meshes.
    virtual void ModifyMesh(VertexHelper& mesh) = 0;

protected:
    void OnEnabled() override { SetVerticesDirty(); }
    void OnDisabled() override { SetVerticesDirty(); }

    /// Of the graphic, if there is one.
    void SetVerticesDirty() const;
};

} // namespace orrin::engine
