/*
 * Shows a render object made from the shared asset of its record. A record change moves this
 * model's handle from the old `ModelRenderDataAsset` to the new one; the callback then replaces
 * the visual and hooks up root, animation and colour. What the visual can do is found by casting
 * it to an interface, and a request that it does not support has no effect or returns null.
 */
#include "render/models/RenderDataModelObject.h"

#include "render/StaticShaderID.h"
#include "render/meshes/MeshRenderAsset.h"
#include "render/models/ModelRenderDataManager.h"

namespace orrin {

Ref<Transform> RenderDataModelObject::GetBindPointTransform(int32_t index) {
    auto* group = visualAs<IBindPointGroup>();
    return group ? group->GetBindPointTransform(index) : nullptr;
}

Ref<Transform> RenderDataModelObject::GetBindPointTransform(std::string_view name) {
    auto* group = visualAs<IBindPointGroup>();
    return group ? group->GetBindPointTransform(name) : nullptr;
}

void RenderDataModelObject::OnScpChanged() {
    LeaveRenderData();
    if (!m_Scp.IsVaild) {
        OnAssetLoadDone(nullptr, -1);
        return;
    }
    const auto data = ModelRenderDataManager::Instance().GetModelAsset(m_ScpID);
    // Stored before `AddHandle`, which calls back at once if the load has ended;
    // `RefreshAdjustColor` reads it there. The local `data` keeps the asset alive should that
    // callback change the record.
    m_RenderAssetData = data;
    data->AddHandle(this);
}

void RenderDataModelObject::OnAssetLoadDone(const AssetRef<MeshRenderAsset>& asset, int32_t renderIndex) {
    const auto self = shared_from_this();
    ReleaseRenderObject();
    // Without an asset the index goes unread, as with the -1 that `OnScpChanged` passes.
    m_MeshRenderObject = asset ? asset->CreateRenderObject(m_Parent, renderIndex, m_ShadowEnable) : nullptr;
    if (const auto* group = visualAs<IBindPointGroup>()) {
        SetVisualRoot(group->rootTransform());
        m_AnimPlayer.InitAnimPlayer(GetRealAnimPlayer());
        RefreshAdjustColor();
    }
    AssetLoadDone();
}

void RenderDataModelObject::RefreshAdjustColor() {
    if (Color color; m_RenderAssetData && m_RenderAssetData->GetAdjustColor(color)) {
        m_PropertySet.SetVector(StaticShaderID::ID_AdjustColor, ToFloat4(color));
    } else {
        // Otherwise the colour of the former record would stay in the set.
        m_PropertySet.ResetVector(StaticShaderID::ID_AdjustColor);
    }
}

void RenderDataModelObject::RefreshShadow() {
    if (auto* projector = visualAs<IShadowProjectorObject>()) {
        projector->SetShadowEnable(m_ShadowEnable);
    }
}

std::shared_ptr<IAnimPlayer> RenderDataModelObject::GetRealAnimPlayer() const {
    const auto* animated = visualAs<IAnimObject>();
    return animated ? animated->animPlayer() : nullptr;
}

void RenderDataModelObject::OnMaterialPropChanged() {
    if (auto* visual = visualAs<IMaterialPropObject>()) {
        // The whole set goes over here; the three methods below pass one value each.
        visual->materialPropSet().MergeFrom(m_PropertySet);
    }
}

void RenderDataModelObject::OnMaterialPropFloatValueSet(PropertyId nameId, float value) {
    if (auto* visual = visualAs<IMaterialPropObject>()) {
        visual->materialPropSet().SetFloat(nameId, value);
    }
}

void RenderDataModelObject::OnMaterialPropVectorValueSet(PropertyId nameId, float4 value) {
    if (auto* visual = visualAs<IMaterialPropObject>()) {
        visual->materialPropSet().SetVector(nameId, value);
    }
}

void RenderDataModelObject::OnMaterialPropTextureValueSet(PropertyId nameId, const AssetRef<Texture>& value) {
    if (auto* visual = visualAs<IMaterialPropObject>()) {
        visual->materialPropSet().SetTexture(nameId, value);
    }
}

void RenderDataModelObject::OnRelease() {
    ReleaseRenderObject();
    LeaveRenderData();
    ObjectPool<RenderDataModelObject>::Recycle(*this);
}

void RenderDataModelObject::ReleaseRenderObject() {
    // The player and the root come from the visual, so they are detached before it is released.
    m_AnimPlayer.InitAnimPlayer(nullptr);
    SetVisualRoot(nullptr);
    if (const std::shared_ptr<IRenderObject> visual = std::exchange(m_MeshRenderObject, nullptr)) {
        visual->Release();
    }
}

void RenderDataModelObject::LeaveRenderData() {
    // The member is emptied first, so a second call, such as the destructor's after `OnRelease`,
    // does nothing.
    if (const std::shared_ptr<ModelRenderDataAsset> data = std::exchange(m_RenderAssetData, nullptr)) {
        data->RemoveHandle(this);
    }
}

} // namespace orrin
