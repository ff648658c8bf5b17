#pragma once

#include "render/models/ModelObject.h"
#include "render/models/ModelRenderDataAsset.h"

namespace orrin {

/// A model that is a render object of a mesh render asset. After `SetScpId` the old one is shown until the new one is
/// there.
class RenderDataModelObject final : public ModelObject, public IModelRenderDataHandle {
public:
    ~RenderDataModelObject() override { LeaveRenderData(); }

    Ref<Transform> GetBindPointTransform(int32_t index) override;
    Ref<Transform> GetBindPointTransform(std::string_view name) override;

    void OnAssetLoadDone(const AssetRef<MeshRenderAsset>& asset, int32_t renderIndex) override;

private:
    void OnScpChanged() override;
    void RefreshShadow() override;
    std::shared_ptr<IAnimPlayer> GetRealAnimPlayer() const override;
    void OnRelease() override;

    void OnMaterialPropChanged() override;
    void OnMaterialPropFloatValueSet(PropertyId nameId, float value) override;
    void OnMaterialPropVectorValueSet(PropertyId nameId, float4 value) override;
    void OnMaterialPropTextureValueSet(PropertyId nameId, const AssetRef<Texture>& value) override;

    /// Null without a render object.
    template <class Interface>
    Interface* visualAs() const {
        return dynamic_cast<Interface*>(m_MeshRenderObject.get());
    }

    void RefreshAdjustColor();
    void ReleaseRenderObject();
    void LeaveRenderData();

    std::shared_ptr<ModelRenderDataAsset> m_RenderAssetData;
    std::shared_ptr<IRenderObject> m_MeshRenderObject;
};

} // namespace orrin
