/*
 * Passes a mesh, layer changes and property values on to one `CustomMeshRenderer`. It remembers
 * weakly which property set is bound, so that an update from that set sends one value, while an
 * update from another set binds the whole of it.
 */
#include "render/objects/GameObjectRenderer.h"

#include "render/batched/CustomMeshRenderer.h"
#include "render/meshes/RenderAssetSingleMesh.h"

namespace orrin {

GameObjectRenderer::GameObjectRenderer(Ref<Transform> root, int layer)
    : GameObjectBase(k_Type, root, layer), m_MeshRenderer(gameObject->AddComponent<CustomMeshRenderer>(false)) {}

void GameObjectRenderer::SetEnabled(bool enabled) {
    // The flag is recorded even when the component is gone; the component is called only on a
    // change.
    if (std::exchange(m_Enable, enabled) != enabled && m_MeshRenderer) {
        m_MeshRenderer->SetEnabled(enabled);
    }
}

void GameObjectRenderer::SetRenderInfo(const RenderAssetSingleMesh& mesh, MaterialPropSet* propertySet) {
    // `m_MaterialPropSet` is left as it was, so a set first given here is still bound whole by its
    // first value update.
    m_MeshRenderer->SetRenderInfo(mesh.meshForRender(), mesh.materialForRender(), mesh.MeshBounds,
                                  mesh.supportBRGRender, propertySet);
}

void GameObjectRenderer::SetMaterialProperty(MaterialPropSet* propertySet) {
    m_MaterialPropSet = propertySet;
    // An owner clears its overrides on release, also when the scene has destroyed the object first.
    if (m_MeshRenderer) {
        m_MeshRenderer->SetMaterialProperty(propertySet);
    }
}

void GameObjectRenderer::OnMaterialPropertyFloatValueSet(MaterialPropSet* propertySet, PropertyId nameId, float value) {
    // A newly bound set has just been applied whole, so the single value is not sent as well.
    if (!BindIfNew(propertySet) && m_MeshRenderer) {
        m_MeshRenderer->SetMaterialPropertyFloatValue(propertySet, nameId, value);
    }
}

void GameObjectRenderer::OnMaterialPropertyVectorValueSet(MaterialPropSet* propertySet, PropertyId nameId,
                                                          float4 value) {
    if (!BindIfNew(propertySet) && m_MeshRenderer) {
        m_MeshRenderer->SetMaterialPropertyVectorValue(propertySet, nameId, value);
    }
}

void GameObjectRenderer::OnMaterialPropertyTextureValueSet(MaterialPropSet* propertySet, PropertyId nameId,
                                                           const AssetRef<Texture>& value) {
    if (!BindIfNew(propertySet) && m_MeshRenderer) {
        m_MeshRenderer->SetMaterialPropertyTextureValue(propertySet, nameId, value);
    }
}

void GameObjectRenderer::Init() {
    // `m_Enable` is false after construction and after a release, so this reaches the component.
    SetEnabled(true);
    m_MeshRenderer->Clear();
}

void GameObjectRenderer::OnLayerChanged() {
    m_MeshRenderer->OnLayerChanged();
}

void GameObjectRenderer::OnRelease() {
    // Forgotten, or the next owner's update from the same set would count as bound although the
    // renderer is cleared.
    m_MaterialPropSet = nullptr;
    m_MeshRenderer->Clear();
    SetEnabled(false);
}

bool GameObjectRenderer::BindIfNew(MaterialPropSet* propertySet) {
    const bool isNew = m_MaterialPropSet != propertySet;
    if (isNew) {
        SetMaterialProperty(propertySet);
    }
    return isNew;
}

} // namespace orrin
