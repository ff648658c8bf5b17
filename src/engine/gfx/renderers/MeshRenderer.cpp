/*
 * Gives the base renderer a mesh and its world bounds: the mesh comes from the filter on the same
 * object, and the local box is carried through the object's matrix.
 */
#include "engine/gfx/renderers/MeshRenderer.h"

#include "engine/gfx/resources/Mesh.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Field("sharedMesh", &MeshFilter::sharedMesh);
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>().Field("localBounds", &MeshRenderer::localBounds);
}

Bounds MeshRenderer::bounds() {
    const Mesh* mesh = FindMesh();
    return TransformBounds(transform()->localToWorldMatrix(), localBounds.value_or(mesh ? mesh->bounds() : Bounds{}));
}

Mesh* MeshRenderer::FindMesh() {
    // A failed search is not remembered, so a filter that is added later is still found.
    if (!m_Filter) {
        m_Filter = GetComponent<MeshFilter>();
    }
    return m_Filter ? m_Filter->sharedMesh.get() : nullptr;
}

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>().Field("localBounds", &SkinnedMeshRenderer::localBounds);
}

Bounds SkinnedMeshRenderer::bounds() {
    return TransformBounds(transform()->localToWorldMatrix(), localBounds);
}

} // namespace orrin::engine
