#pragma once

#include "core/objects/GameObjectBase.h"
#include "render/materials/MaterialPropSet.h"

namespace orrin {

class CustomMeshRenderer;
class RenderAssetSingleMesh;

/// One mesh, batched where it can be. It is handed out enabled and empty. A property set may be null.
class GameObjectRenderer final : public GameObjectBase {
public:
    static constexpr GameObjectType k_Type = GameObjectType::Renderer;

    GameObjectRenderer(Ref<Transform> root, int layer);

    bool enabled() const { return m_Enable; }
    void SetEnabled(bool enabled);

    /// Applies `propertySet` without binding it.
    void SetRenderInfo(const RenderAssetSingleMesh& mesh, MaterialPropSet* propertySet);
    void SetMaterialProperty(MaterialPropSet* propertySet);

    /// These pass one value of the bound set on; any other set is bound whole.
    void OnMaterialPropertyFloatValueSet(MaterialPropSet* propertySet, PropertyId nameId, float value);
    void OnMaterialPropertyVectorValueSet(MaterialPropSet* propertySet, PropertyId nameId, float4 value);
    void OnMaterialPropertyTextureValueSet(MaterialPropSet* propertySet, PropertyId nameId,
                                           const AssetRef<Texture>& value);

private:
    void Init() override;
    void OnLayerChanged() override;
    void OnRelease() override;

    /// False when it was bound already.
    bool BindIfNew(MaterialPropSet* propertySet);

    const Ref<CustomMeshRenderer> m_MeshRenderer;
    bool m_Enable = false;
    WeakPointer<MaterialPropSet> m_MaterialPropSet;
};

} // namespace orrin
