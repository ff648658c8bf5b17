/*
 * Builds a preview of a mesh render asset out of scene objects and keeps its material overrides up
 * to date. Enabling is what builds: `OnEnabled` clears the former children, makes the bind points,
 * then lets `RefreshMeshAndMaterial` do the rest, so asset and name must be set before. `Reactive`
 * repeats this by switching the component off and on. Override changes are gathered by a flag and
 * applied to the renderers by one task, a frame later. The two conversions turn a preview into a
 * cutscene object or into plain scene objects.
 */
#include "render/previews/MeshRenderObjectPreview.h"

#include "core/util/OrrinExtUtil.h"
#include "engine/base/app/Application.h"
#include "engine/gfx/pipeline/DebugDraw.h"
#include "engine/gfx/renderers/MeshRenderer.h"
#include "engine/scene/types/Describe.h"
#include "fx/cutscenes/TimeLineRenderObject.h"
#include "render/StaticShaderID.h"
#include "render/meshes/BindPoints.h"
#include "render/meshes/MeshRenderAtlasTreeAsset.h"
#include "render/meshes/MeshRenderObjectGroupAsset.h"
#include "render/previews/GPUSkinningMeshObjectPreview.h"
#include "render/previews/RenderDataGroupPreview.h"
#include "render/skinning/GPUSkinningMeshRenderAsset.h"

namespace orrin {
namespace {

// Picks the component by asset kind, testing in order for a group, a skinned asset and an atlas
// tree. An asset that is none of these gets `MeshRenderSingleObjectPreview`.
const TypeInfo& PreviewTypeFor(const AssetRef<MeshRenderAsset>& asset) {
    if (asset.As<MeshRenderObjectGroupAsset>()) {
        return TypeOf<RenderDataGroupPreview>();
    }
    if (asset.As<GPUSkinningMeshRenderAsset>()) {
        return TypeOf<GPUSkinningMeshObjectPreview>();
    }
    return asset.As<MeshRenderAtlasTreeAsset>() ? TypeOf<MeshRenderAtlasTreePreview>()
                                                : TypeOf<MeshRenderSingleObjectPreview>();
}

// A filter with a mesh keeps both components. Otherwise whatever is there of the two goes, so a
// renderer without a filter is removed as well.
void RemoveRendererWithoutMesh(SceneObject& object) {
    const Ref<MeshFilter> filter = object.GetComponent<MeshFilter>();
    if (filter && filter->sharedMesh) {
        return;
    }
    if (const Ref<MeshRenderer> renderer = object.GetComponent<MeshRenderer>()) {
        renderer->DestroyImmediately();
    }
    if (filter) {
        filter->DestroyImmediately();
    }
}

// Outside play mode a tool goes on working on the scene before any frame ends, so the object is gone on return.
void DestroyNowUnlessPlaying(SceneObject& object) {
    if (Application::isPlaying()) {
        object.Destroy();
    } else {
        object.DestroyImmediately();
    }
}

} // namespace

void MeshRenderObjectPreview::Describe(TypeBuilder<MeshRenderObjectPreview>& type) {
    type.Require<MeshFilter>()
        .Require<MeshRenderer>()
        .Field("asset", &MeshRenderObjectPreview::asset)
        .Field("fbxName", &MeshRenderObjectPreview::fbxName)
        .Field("m_AdjustColorIndex", &MeshRenderObjectPreview::m_AdjustColorIndex);
}

Ref<MeshRenderObjectPreview> MeshRenderObjectPreview::CreatePreviewObject(Ref<Transform> parent,
                                                                          const AssetRef<MeshRenderAsset>& asset,
                                                                          const std::string& fbxName,
                                                                          int32_t adjustColorIndex) {
    if (!asset) {
        return nullptr;
    }
    // Added disabled, because enabling runs `OnEnabled`, which needs the asset and the name. The
    // colour index is stored directly, since a lookup would have no asset yet.
    const auto preview = SceneObject::Create(fbxName, parent)
                             ->AddComponent(PreviewTypeFor(asset), false)
                             .Cast<MeshRenderObjectPreview>();
    preview->m_AdjustColorIndex = adjustColorIndex;
    preview->asset = asset;
    preview->fbxName = fbxName;
    preview->SetEnabled(true);
    return preview;
}

void MeshRenderObjectPreview::SetAdjustColorIndex(int32_t index) {
    // The index changes only if the asset has a colour for it. Going from 0 to 7 where 7 has none
    // keeps 0 and its colour.
    if (index != m_AdjustColorIndex && ApplyAdjustColor(index)) {
        m_AdjustColorIndex = index;
    }
}

void MeshRenderObjectPreview::Reactive() {
    if (isActiveAndEnabled()) {
        SetEnabled(false);
        SetEnabled(true);
    }
}

void MeshRenderObjectPreview::MaterialPropChanged() {
    if (!isActiveAndEnabled()) {
        return;
    }
    m_HaveOverridesChanged = true;
    if (!IsTaskRunning(m_FollowTask)) {
        m_FollowTask = StartTask(FollowOverrides());
    }
}

Ref<TimeLineRenderObject> MeshRenderObjectPreview::CovertToTimeLineObj() {
    Ref<TimeLineRenderObject> actor;
    if (const auto objectAsset = asset.As<MeshRenderObjectAsset>()) {
        actor = TimeLineRenderObject::Create(objectAsset, fbxName);
        actor->sceneObject()->SetName(name());
    }
    if (actor || asset.As<MeshRenderObjectGroupAsset>()) {
        // A group goes even when no actor was made for it; another asset without an actor keeps
        // its object, and null is returned.
        DestroyNowUnlessPlaying(*sceneObject());
    }
    return actor;
}

void MeshRenderObjectPreview::CovertToGameObject() {
    std::vector<Ref<Transform>> transforms;
    GetComponentsBelow(transforms, Inactive::Include);
    for (const Ref<Transform> below : transforms) {
        // Bind points were made with `NotSaved`; without this they would be missing from a saved
        // scene.
        below->sceneObject()->hideFlags = HideFlags::None;
        if (const auto preview = below->GetComponent<MeshRenderObjectPreview>()) {
            // Applied now, since a pending `FollowOverrides` would come too late for a component
            // about to be destroyed.
            preview->ApplyPropertyBlock();
            // Makes `ClearChildren` leave the children in place, as they are what the conversion
            // is to keep.
            preview->m_KeepsChildren = true;
            preview->DestroyImmediately();
        }
        RemoveRendererWithoutMesh(*below->sceneObject());
    }
}

void MeshRenderObjectPreview::OnValidate() {
    if (!GetComponentAbove<RenderDataGroupPreview>()) {
        ResetSortingOrders();
    }
}

void MeshRenderObjectPreview::OnDrawGizmosSelected() {
    DebugDraw::DrawWireBox(GetComponent<MeshRenderer>()->bounds());
}

void MeshRenderObjectPreview::OnEnabled() {
    // Before the asset check, so that a preview whose asset was taken away loses its old children.
    ClearChildren();
    if (!asset) {
        return;
    }
    for (const std::string& name : GetBindPointNames()) {
        m_BindPoints.push_back(AddChild(name, HideFlags::NotSaved)->transform());
    }
    RefreshMeshAndMaterial();
    sceneObject()->SetName(fbxName);
}

Ref<SceneObject> MeshRenderObjectPreview::AddChild(const std::string& name, HideFlags hideFlags) {
    const Ref<SceneObject> child = SceneObject::Create(name, transform());
    child->hideFlags = hideFlags;
    return child;
}

Ref<Transform> MeshRenderObjectPreview::FindBindPoint(int32_t index) const {
    return BindPointAt(m_BindPoints, index);
}

Ref<Transform> MeshRenderObjectPreview::FindBindPoint(std::string_view name) const {
    return BindPointAt(m_BindPoints, name);
}

bool MeshRenderObjectPreview::ApplyAdjustColor(int32_t index) {
    Color color;
    const bool isFound = asset && asset->GetAdjustColor(index, color);
    if (isFound) {
        m_MaterialPropGroup.SetVector(StaticShaderID::ID_AdjustColor, ToFloat4(color));
    }
    return isFound;
}

void MeshRenderObjectPreview::ResetSortingOrders() {
    GetComponentsBelow(m_Renderers, Inactive::Include);
    for (const Ref<MeshRenderer> renderer : m_Renderers) {
        renderer->sortingOrder = 0;
    }
}

void MeshRenderObjectPreview::ClearChildren() {
    // The list is emptied even when the children stay, so `FindBindPoint` no longer finds them.
    m_BindPoints.clear();
    if (m_KeepsChildren) {
        return;
    }
    // They last until the frame's end, and must not be drawn beside their successors.
    for (int i = transform()->childCount() - 1; i >= 0; --i) {
        OrrinExtUtil::ExtSetActive(transform()->GetChild(i), false);
    }
    OrrinExtUtil::RemoveAllChildren(this);
}

Task MeshRenderObjectPreview::FollowOverrides() {
    // Cleared before the wait, so a change that comes during it earns another round. Two changes
    // during one wait set the same flag and cost one more round, not two.
    while (std::exchange(m_HaveOverridesChanged, false)) {
        co_await NextFrame{};
        ApplyPropertyBlock();
    }
}

void MeshRenderObjectPreview::ApplyPropertyBlock() {
    GetComponentsBelow(m_Renderers);
    for (const Ref<MeshRenderer> renderer : m_Renderers) {
        if (m_MaterialPropGroup.PropertyBlock) {
            renderer->SetPropertyBlock(*m_MaterialPropGroup.PropertyBlock);
        } else {
            // With no block left, overrides from an earlier call would otherwise remain.
            renderer->ClearPropertyBlock();
        }
    }
}

} // namespace orrin
