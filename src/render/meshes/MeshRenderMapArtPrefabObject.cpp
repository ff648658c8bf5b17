/*
 * Builds one level of map art under a pooled empty root and keeps it up to date. Plain meshes
 * become renderers in m_ChildrenGameObject, and nested assets become render objects in m_Children.
 * Changes of shadow state and material properties are applied to the renderers here and then
 * passed to the base class. With obstacle checks on, each piece also gets a decoration, whose
 * context number leads back to the piece to show or hide.
 */
#include "render/meshes/MeshRenderMapArtPrefabObject.h"

#include "core/containers/IndexOf.h"
#include "core/objects/GameObjectPool.h"
#include "core/util/OrrinExtTransform.h"
#include "core/util/OrrinExtUtil.h"
#include "engine/gfx/resources/Mesh.h"
#include "render/meshes/FinishOrRelease.h"
#include "render/meshes/RenderAssetSingleMesh.h"
#include "render/objects/GameObjectRenderer.h"
#include "world/decorations/WorldDecorationManager.h"

namespace orrin {

std::shared_ptr<MeshRenderMapArtPrefabObject> MeshRenderMapArtPrefabObject::CreateObject(
    const GameScene* scene, Ref<Transform> parent, const SingleLODObjectInfo& objInfo, bool shadowEnable,
    bool CheckObstacle) {
    const auto object = TakeFromPool(shadowEnable);
    // The root comes before Init, because the pieces are created under rootTransform().
    object->m_RootObj = GameObjectPool::Instance()->GetObject<GameObjectEmpty>(GameObjectType::Empty, parent);
    FinishOrRelease(*object, [&] { object->Init(objInfo, scene && CheckObstacle); });
    return object;
}

void MeshRenderMapArtPrefabObject::OnDescorationObstacleStateChanged(int32_t context, bool state) {
    if (HasIndex(m_ChildrenGameObject, context)) {
        m_ChildrenGameObject[context]->SetEnabled(!state);
    } else {
        // With three renderers and two nested objects, contexts 0 to 2 are the renderers, and
        // context 4 gives 4 - 3 = 1, the second nested object.
        const auto& nested = At(m_Children, context - std::ssize(m_ChildrenGameObject));
        OrrinExtUtil::ExtSetActive(As<IBindPointGroup>(nested).rootTransform(), !state);
    }
}

void MeshRenderMapArtPrefabObject::Init(const SingleLODObjectInfo& objInfo, bool checksObstacles) {
    const auto place = [&](Ref<Transform> piece, const MeshRenderMapArtPrefabAsset::Placement& info) {
        OrrinExtUtil::SetLocalPose(piece, info.localPosition, info.localRotation, info.localScale);
        // A nested object that could not be made gets no decoration and no entry in m_Children, so
        // the context numbers stay in step with the lists.
        if (piece && checksObstacles) {
            AddDecoration(piece, info.CheckObstacleRadius);
        }
    };
    // All meshes go before the first nested object: a nested context is worked out from the number
    // of renderers, which must be final by then.
    for (const auto& info : objInfo.MeshRenderObjects) {
        place(AddMesh(info), info);
    }
    for (const auto& info : objInfo.RenderAssetObjects) {
        place(AddNestedObject(info), info);
    }
}

Ref<Transform> MeshRenderMapArtPrefabObject::AddMesh(const MeshRenderMapArtPrefabAsset::MeshRenderObjectInfo& info) {
    RenderAssetSingleMesh mesh;
    mesh.Mesh = info.mesh;
    mesh.Material = info.material;
    // The entry stores no bounds of its own, so they come from the mesh.
    mesh.MeshBounds = info.mesh->bounds();
    GameObjectRenderer& renderer = *m_ChildrenGameObject.emplace_back(
        GameObjectPool::Instance()->GetObject<GameObjectRenderer>(GameObjectType::Renderer, rootTransform()));
    renderer.SetRenderInfo(mesh, &m_PropertySet);
    // TakeFromPool writes m_ShadowEnable without a call to OnShadowStateChanged, so a new renderer
    // must get its layer here.
    renderer.SetLayer(shadowLayer());
    return renderer.transform;
}

Ref<Transform> MeshRenderMapArtPrefabObject::AddNestedObject(
    const MeshRenderMapArtPrefabAsset::MeshRenderAssetObjectInfo& info) {
    auto nested = info.asset->CreateRenderObject(rootTransform(), info.meshIndex, m_ShadowEnable);
    return nested ? As<IBindPointGroup>(m_Children.emplace_back(std::move(nested))).rootTransform() : nullptr;
}

void MeshRenderMapArtPrefabObject::AddDecoration(Ref<Transform> piece, float radius) {
    // A new decoration is reported as obstructed at once, which hides the piece.
    m_DescorationHandles.push_back(WorldDecorationManager::Instance().AddDecorationObject(
        piece, radius, static_cast<int32_t>(m_DescorationHandles.size()),
        [self = WeakPointer(this)](int32_t context, bool state) {
            // Drops a report that comes after this object was destroyed.
            if (self) {
                self->OnDescorationObstacleStateChanged(context, state);
            }
        }));
}

// Hands the whole set to each renderer again, whichever property changed. The callers below use
// the name and value only for the base class.
void MeshRenderMapArtPrefabObject::BindPropertySet() {
    for (const auto& renderer : m_ChildrenGameObject) {
        renderer->SetMaterialProperty(&m_PropertySet);
    }
}

void MeshRenderMapArtPrefabObject::OnShadowStateChanged() {
    // SetShadowEnable stores the new state before it calls this, so shadowLayer() already gives
    // the new layer.
    for (const auto& renderer : m_ChildrenGameObject) {
        renderer->SetLayer(shadowLayer());
    }
    MeshRenderParentObject::OnShadowStateChanged();
}

void MeshRenderMapArtPrefabObject::OnRelease() {
    // The callbacks index the lists emptied below, so the decorations are disposed first. The weak
    // pointer is no substitute, since a recycled object can still be alive.
    for (WorldDecorationHandle& handle : m_DescorationHandles) {
        handle.Dispose();
    }
    m_DescorationHandles.clear();
    // A renderer leaves the list only after its Release has returned.
    for (; !m_ChildrenGameObject.empty(); m_ChildrenGameObject.pop_back()) {
        m_ChildrenGameObject.back()->Release();
    }
    MeshRenderParentObject::OnRelease();
}

void MeshRenderMapArtPrefabObject::MaterialPropChanged() {
    BindPropertySet();
    MeshRenderParentObject::MaterialPropChanged();
}

void MeshRenderMapArtPrefabObject::OnMaterialPropertyFloatValueSet(PropertyId nameId, float value) {
    BindPropertySet();
    MeshRenderParentObject::OnMaterialPropertyFloatValueSet(nameId, value);
}

void MeshRenderMapArtPrefabObject::OnMaterialPropertyVectorValueSet(PropertyId nameId, float4 value) {
    BindPropertySet();
    MeshRenderParentObject::OnMaterialPropertyVectorValueSet(nameId, value);
}

void MeshRenderMapArtPrefabObject::OnMaterialPropertyTextureValueSet(PropertyId nameId,
                                                                     const AssetRef<Texture>& value) {
    BindPropertySet();
    MeshRenderParentObject::OnMaterialPropertyTextureValueSet(nameId, value);
}

} // namespace orrin
