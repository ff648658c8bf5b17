/*
 * Keeps one object's registration with `BRGRenderManager` in step with its mesh, material, bounds
 * and validity. A change to any of these ends in `RefreshRender`, which gives up the old handle
 * and registers anew. Layer and property changes go to the handle that is already there.
 */
#include "render/batched/BRGRenderer.h"

#include "render/batched/BRGRenderManager.h"
#include "render/materials/MaterialPropSet.h"

namespace orrin::BRGRender {

template <class T>
void BRGRenderer::Change(T& field, const T& value) {
    // Setting an equal value costs no new registration.
    if (field != value) {
        field = value;
        RefreshRender();
    }
}

void BRGRenderer::SetSharedMesh(const AssetRef<Mesh>& mesh) {
    Change(m_Mesh, mesh);
}

void BRGRenderer::SetSharedMaterial(const AssetRef<Material>& material) {
    Change(m_Material, material);
}

void BRGRenderer::SetIsVaild(bool isValid) {
    Change(m_IsVaild, isValid);
}

void BRGRenderer::SetRenderInfo(const AssetRef<Mesh>& mesh, const AssetRef<Material>& material,
                                const Bounds& meshBounds) {
    m_IsVaild = true;
    m_Mesh = mesh;
    m_Material = material;
    m_Bounds = meshBounds;
    RefreshRender();
}

void BRGRenderer::Clear() {
    // Must come before `SetRenderInfo`, whose refresh would otherwise apply the old set again.
    m_MaterialPropSet = nullptr;
    SetRenderInfo(nullptr, nullptr, {});
}

void BRGRenderer::RefreshRender() {
    m_ObjectHandle.Release();
    // The manager is asked only when the object is valid and has both assets; otherwise the handle
    // stays released.
    m_BRGUsing = m_IsVaild && m_Mesh && m_Material &&
                 BRGRenderManager::Instance()->AddRenderObject(m_Mesh, m_Material, m_Bounds, transform(),
                                                               sceneObject()->layer(), m_ObjectHandle);
    // The enabled state and the overrides belonged to the old registration, so both are given
    // again to the new one.
    m_ObjectHandle.SetEnabled(isActiveAndEnabled());
    if (m_MaterialPropSet) {
        m_ObjectHandle.SetMaterialProperty(m_MaterialPropSet.get());
    }
}

void BRGRenderer::RefreshLayer() {
    m_ObjectHandle.SetRenderLayer(sceneObject()->layer());
}

void BRGRenderer::RefershMaterialProperty(MaterialPropSet* propSet) {
    // While it is kept off the batched path, the set waits for its return.
    if (m_BRGUsing || !m_IsVaild) {
        m_MaterialPropSet = propSet;
        m_ObjectHandle.SetMaterialProperty(propSet);
    }
}

void BRGRenderer::SetMaterialPropertyFloatValue(MaterialPropSet* propSet, PropertyId nameId, float value) {
    m_MaterialPropSet == propSet ? m_ObjectHandle.SetFloat(nameId, value) : RefershMaterialProperty(propSet);
}

void BRGRenderer::SetMaterialPropertyVectorValue(MaterialPropSet* propSet, PropertyId nameId, float4 vector) {
    m_MaterialPropSet == propSet ? m_ObjectHandle.SetVector(nameId, vector) : RefershMaterialProperty(propSet);
}

} // namespace orrin::BRGRender
