/*
 * Turns an object's mesh list into scene objects with filters and renderers, then sets the
 * material overrides. A build runs through RefreshMeshAndMaterial, which finds the data by
 * fbxName, places the meshes and ends with RefreshMaterialProperty. That step is virtual and also
 * runs alone when the parent changes, so the tree variant's addition applies on both paths.
 */
#include "render/previews/MeshRenderSingleObjectPreview.h"

#include "engine/gfx/renderers/MeshRenderer.h"
#include "engine/scene/types/Describe.h"
#include "render/meshes/MeshRenderAtlasTreeAsset.h"
#include "render/previews/MaterialPropertyArea.h"

namespace orrin {
namespace {

void Show(SceneObject& object, const RenderAssetSingleMesh& mesh) {
    object.GetOrAddComponent<MeshFilter>()->sharedMesh = mesh.meshForRender();
    MeshRenderer& renderer = *object.GetOrAddComponent<MeshRenderer>();
    renderer.sharedMaterial = mesh.materialForRender();
    renderer.localBounds = mesh.MeshBounds;
    // Without a material the renderer stays but is switched off; a later build with one switches
    // it on again.
    renderer.SetEnabled(static_cast<bool>(renderer.sharedMaterial));
}

} // namespace

void MeshRenderSingleObjectPreview::Describe(TypeBuilder<MeshRenderSingleObjectPreview>& type) {
    type.Base<MeshRenderObjectPreview>();
}

AssetRef<MeshRenderObjectAsset> MeshRenderSingleObjectPreview::renderObjectAsset() const {
    return asset.As<MeshRenderObjectAsset>();
}

MeshRenderObjectData* MeshRenderSingleObjectPreview::Data() const {
    const AssetRef<MeshRenderObjectAsset> objects = renderObjectAsset();
    int32_t index = -1;
    return objects && objects->GetRenderObjectIndex(fbxName, index) ? &At(objects->datas, index) : nullptr;
}

std::span<const std::string> MeshRenderSingleObjectPreview::GetBindPointNames() const {
    const MeshRenderObjectData* data = Data();
    return data ? data->BindPoints : std::span<const std::string>();
}

void MeshRenderSingleObjectPreview::RefreshMaterialProperty() {
    // Emptied first so that nothing from a former area lingers; the tint comes after the area's
    // effects.
    materialPropSet().Clear();
    if (const auto area = GetComponentAbove<MaterialPropertyArea>()) {
        area->SetupMaterialEffect(*this);
    }
    ApplyAdjustColor(m_AdjustColorIndex);
}

void MeshRenderSingleObjectPreview::RefreshMeshAndMaterial() {
    // An earlier build may have left a mesh on this object itself, which destroying the children
    // doesn't remove, so a blank one replaces it.
    if (MeshRenderObjectData* data = Data(); !data || !ShowMeshes(*data)) {
        Show(*sceneObject(), {});
    }
    RefreshMaterialProperty();
}

void MeshRenderSingleObjectPreview::OnFrame() {
    // Another parent can mean another area above, or none. The exchange stores the new parent, so
    // one move causes one refresh.
    if (const Ref<Transform> parent = transform()->parent(); std::exchange(m_Parent, parent) != parent) {
        RefreshMaterialProperty();
    }
}

bool MeshRenderSingleObjectPreview::ShowMeshes(MeshRenderObjectData& data) {
    MeshRenderObjectAsset& objects = *renderObjectAsset();
    objects.CreateRunTimeAsset();
    bool hasOwnMesh = false;
    for (RenderAssetSingleMesh& mesh : data.TotalMeshes) {
        mesh.CreateRuntimeAsset(objects, data, 0);
        // The first mesh without a local transform goes on this object, the rest on children. With
        // A (none), B (has one) and C (none), A lands here, and C becomes a child like B because
        // hasOwnMesh is already true.
        if (!mesh.HasLocalTransformInfo && !std::exchange(hasOwnMesh, true)) {
            Show(*sceneObject(), mesh);
            continue;
        }
        const Ref<SceneObject> child = AddChild(mesh.name, HideFlags::NotSaved | HideFlags::HiddenInHierarchy);
        child->SetLayer(sceneObject()->layer());
        data.SetupLocalTransform(child->transform(), mesh.LocalTransformIndex);
        Show(*child, mesh);
    }
    return hasOwnMesh;
}

void MeshRenderAtlasTreePreview::Describe(TypeBuilder<MeshRenderAtlasTreePreview>& type) {
    type.Base<MeshRenderSingleObjectPreview>();
}

void MeshRenderAtlasTreePreview::RefreshMaterialProperty() {
    // The base call clears the set, so the atlas values have to be added after it.
    MeshRenderSingleObjectPreview::RefreshMaterialProperty();
    const auto trees = asset.As<MeshRenderAtlasTreeAsset>();
    if (int32_t index = -1; trees && trees->GetRenderObjectIndex(fbxName, index)) {
        trees->InitRenderObject(this, index);
    }
}

} // namespace orrin
