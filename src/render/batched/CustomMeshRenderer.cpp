/*
 * Switches one object between the batched renderer and the plain mesh renderer.
 * `RefreshRenderEnable` alone makes the choice, and whatever changes one of its inputs has to call
 * it afterwards. Overrides go to the batched renderer directly and to the mesh renderer as a
 * property block, whose copying may be put off while the object is batched. `FindComponents` looks
 * the siblings up on first use, so it has to run before any of them is touched.
 */
#include "render/batched/CustomMeshRenderer.h"

#include "engine/gfx/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/types/Describe.h"
#include "render/batched/BRGRenderer.h"
#include "render/materials/MaterialPropSet.h"
#include "world/streaming/WorldAssetManager.h"

namespace orrin {

void CustomMeshRenderer::Describe(TypeBuilder<CustomMeshRenderer>& type) {
    type.Require<MeshFilter>().Require<MeshRenderer>().Require<BRGRender::BRGRenderer>();
}

void CustomMeshRenderer::SetRenderInfo(const AssetRef<Mesh>& mesh, const AssetRef<Material>& material,
                                       const Bounds& localBounds, bool usedBRGRenderer,
                                       MaterialPropSet* materialPropertices) {
    // The arguments may be the very references that `Clear` empties.
    const AssetRef<Mesh> newMesh = mesh;
    const AssetRef<Material> newMaterial = material;
    // This also sets the sorting order to 0 and makes the batched renderer valid again, so a
    // caller who wants either otherwise must set it after this method.
    Clear();
    m_Material = newMaterial;
    m_isVaild = newMesh && newMaterial;
    m_UsedBrgRender = usedBRGRenderer;
    RefreshRenderEnable();
    m_MeshRenderer->localBounds = localBounds;
    m_MeshFilter->sharedMesh = newMesh;
    m_MeshRenderer->sharedMaterial = newMaterial;
    if (usedBRGRenderer) {
        m_BRGRenderer->SetRenderInfo(newMesh, newMaterial, localBounds);
    }
    // Comes last because the batched renderer ignores a set while it is valid but not registered.
    if (materialPropertices) {
        SetMaterialProperty(materialPropertices);
    }
}

void CustomMeshRenderer::Clear() {
    FindComponents();
    m_isVaild = false;
    m_UsedBrgRender = false;
    m_BRGRenderer->Clear();
    m_MeshFilter->sharedMesh = nullptr;
    m_MeshRenderer->sharedMaterial = nullptr;
    m_Material = nullptr;
    RefreshPropertyBlock(nullptr);
    SetSortingOrder(0);
    // Needed as well, since `SetSortingOrder` returns early when the order was already 0.
    RefreshRenderEnable();
}

void CustomMeshRenderer::SetSortingOrder(int32_t order) {
    // The new order is stored first, because the refresh decides by it: going from 0 to 5 moves
    // the object to the mesh renderer. The refresh also finds the components that the line after
    // it uses.
    if (std::exchange(m_SortingOrder, order) != order) {
        RefreshRenderEnable();
        m_MeshRenderer->sortingOrder = order;
    }
}

void CustomMeshRenderer::OnLayerChanged() {
    // Before the lookup there is no renderer to tell, and registering reads the current layer
    // anyway.
    if (m_Inited) {
        m_BRGRenderer->RefreshLayer();
    }
}

bool CustomMeshRenderer::BRGRenderVaild() {
    FindComponents();
    return m_BRGRenderer->IsVaild();
}

void CustomMeshRenderer::SetBRGRenderVaild(bool isValid) {
    // The getter also looks up the components, which the body relies on.
    if (isValid != BRGRenderVaild()) {
        m_BRGRenderer->SetIsVaild(isValid);
        RefreshRenderEnable();
    }
}

void CustomMeshRenderer::SetMaterialProperty(MaterialPropSet* propertySet) {
    // Goes first, as it finds the components that the next line needs.
    RefreshPropertyBlock(propertySet);
    m_BRGRenderer->RefershMaterialProperty(propertySet);
}

void CustomMeshRenderer::SetMaterialPropertyFloatValue(MaterialPropSet* propertySet, PropertyId nameId, float value) {
    OnValueChanged(propertySet);
    m_BRGRenderer->SetMaterialPropertyFloatValue(propertySet, nameId, value);
}

void CustomMeshRenderer::SetMaterialPropertyVectorValue(MaterialPropSet* propertySet, PropertyId nameId,
                                                        float4 vector) {
    OnValueChanged(propertySet);
    m_BRGRenderer->SetMaterialPropertyVectorValue(propertySet, nameId, vector);
}

void CustomMeshRenderer::SetMaterialPropertyTextureValue(MaterialPropSet* propertySet, PropertyId,
                                                         const AssetRef<Texture>&) {
    RefreshPropertyBlock(propertySet);
}

void CustomMeshRenderer::SetupWorldMaterialProeprty(int32_t materilPropertyIdx, WorldAssetManager& assetManager) {
    AssetRef<Material> variant;
    // The variant is always sought for the material that was given, never for an earlier variant,
    // so repeated calls do not build on each other.
    if (m_Material && assetManager.GetInstanceMaterial(materilPropertyIdx, m_Material, variant)) {
        DrawWith(variant);
    }
}

void CustomMeshRenderer::FindComponents() {
    // The lookup is not repeated, even if it found nothing.
    if (!std::exchange(m_Inited, true)) {
        m_MeshRenderer = GetComponent<MeshRenderer>();
        m_MeshFilter = GetComponent<MeshFilter>();
        m_BRGRenderer = GetComponent<BRGRender::BRGRenderer>();
    }
}

void CustomMeshRenderer::RefreshRenderEnable() {
    FindComponents();
    if (!m_BRGRenderer || !m_MeshRenderer) {
        return;
    }
    const bool isShown = m_isVaild && isActiveAndEnabled();
    const bool mayBeBatched = m_UsedBrgRender && m_SortingOrder == 0;
    m_IsBatched = mayBeBatched && m_BRGRenderer->IsVaild();
    // An object that may be batched but is marked invalid keeps this renderer enabled, yet has
    // nothing registered there, and the mesh renderer draws it.
    m_BRGRenderer->SetEnabled(isShown && mayBeBatched);
    m_MeshRenderer->SetEnabled(isShown && !m_IsBatched);
    if (!m_IsBatched && m_UncopiedBlock) {
        // The mesh renderer is about to be the one that draws, so it gets the postponed block now.
        // The exchange empties the member while its result keeps the block alive through the call.
        m_MeshRenderer->SetPropertyBlock(*std::exchange(m_UncopiedBlock, nullptr));
    }
}

void CustomMeshRenderer::OnValueChanged(const MaterialPropSet* propertySet) {
    // A crowd changes a value of every figure in every frame, and nothing reads the block while it is batched.
    if (!m_IsBatched || !propertySet || !propertySet->PropertyBlock) {
        RefreshPropertyBlock(propertySet);
    } else if (m_UncopiedBlock != propertySet->PropertyBlock) {
        // Only the pointer is kept, so values changed later in the same block are included when it
        // is copied. Being batched implies that the components were found.
        m_UncopiedBlock = propertySet->PropertyBlock;
    }
}

void CustomMeshRenderer::RefreshPropertyBlock(const MaterialPropSet* propertySet) {
    FindComponents();
    // A postponed block is outdated by this call, and would otherwise replace the newer overrides
    // at the next switch.
    m_UncopiedBlock = nullptr;
    if (propertySet && propertySet->PropertyBlock) {
        m_MeshRenderer->SetPropertyBlock(*propertySet->PropertyBlock);
    } else {
        m_MeshRenderer->ClearPropertyBlock();
    }
}

void CustomMeshRenderer::DrawWith(const AssetRef<Material>& material) {
    FindComponents();
    // `m_Material` is left alone, so that `ResetWorldMaterialProeprty` can return to it.
    m_MeshRenderer->sharedMaterial = material;
    m_BRGRenderer->SetSharedMaterial(material);
}

} // namespace orrin
