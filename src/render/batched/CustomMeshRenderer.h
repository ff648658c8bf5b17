#pragma once

#include <memory>

#include "engine/gfx/shading/PropertyId.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace orrin::engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class PropertyBlock;
class Texture;
} // namespace orrin::engine

namespace orrin {

class MaterialPropSet;
class WorldAssetManager;

namespace BRGRender {
class BRGRenderer;
}

/// Shows one mesh with one material: batched when the caller allows it and the sorting order is 0, otherwise through
/// the plain mesh renderer. Overrides go to both, so the look survives a switch. A property set may be null.
///
///     renderer->SetRenderInfo(mesh, material, mesh->bounds(), isBatched, &m_PropertySet);
class CustomMeshRenderer : public Component {
public:
    static void Describe(TypeBuilder<CustomMeshRenderer>& type);

    /// Allow `usedBRGRenderer` only for a shader that `BRGRenderManager` supports, or nothing is drawn.
    void SetRenderInfo(const AssetRef<Mesh>& mesh, const AssetRef<Material>& material, const Bounds& localBounds,
                       bool usedBRGRenderer, MaterialPropSet* materialPropertices = nullptr);
    /// Shows nothing, and forgets the overrides and the sorting order.
    void Clear();

    void SetSortingOrder(int32_t order);
    /// For after the scene object's layer has changed.
    void OnLayerChanged();

    /// False takes the object off the batched path, which knows no baked lightmaps; true puts it back.
    bool BRGRenderVaild();
    void SetBRGRenderVaild(bool isValid);

    void SetMaterialProperty(MaterialPropSet* propertySet);
    /// One changed value of the set. The batched path has no texture overrides.
    void SetMaterialPropertyFloatValue(MaterialPropSet* propertySet, PropertyId nameId, float value);
    void SetMaterialPropertyVectorValue(MaterialPropSet* propertySet, PropertyId nameId, float4 vector);
    void SetMaterialPropertyTextureValue(MaterialPropSet* propertySet, PropertyId nameId,
                                         const AssetRef<Texture>& texture);

    /// Draws with the scene's variant of its material, when there is one.
    void SetupWorldMaterialProeprty(int32_t materilPropertyIdx, WorldAssetManager& assetManager);
    /// Goes back to the material that it was given.
    void ResetWorldMaterialProeprty() { DrawWith(m_Material); }

private:
    void OnEnabled() override { RefreshRenderEnable(); }
    void OnDisabled() override { RefreshRenderEnable(); }

    void FindComponents();
    void RefreshRenderEnable();
    void RefreshPropertyBlock(const MaterialPropSet* propertySet);
    void OnValueChanged(const MaterialPropSet* propertySet);
    void DrawWith(const AssetRef<Material>& material);

    bool m_UsedBrgRender = false;
    Ref<MeshRenderer> m_MeshRenderer;
    Ref<MeshFilter> m_MeshFilter;
    Ref<BRGRender::BRGRenderer> m_BRGRenderer;
    bool m_Inited = false;
    /// It has both a mesh and a material.
    bool m_isVaild = false;
    AssetRef<Material> m_Material;
    int32_t m_SortingOrder = 0;
    bool m_IsBatched = false;
    /// A set's block whose latest values the idle mesh renderer has yet to get. It may outlive its set.
    std::shared_ptr<const PropertyBlock> m_UncopiedBlock;
};

} // namespace orrin
