/*
 * Builds child previews from a group asset's entries and, in the other direction, writes the
 * children back as entries. Enabling runs the base build, which leads to RefreshMeshAndMaterial;
 * RefreshData does the reverse and needs a group in asset. Names, poses and the animator
 * controller travel both ways.
 */
#include "render/previews/RenderDataGroupPreview.h"

#include "core/util/OrrinExtTransform.h"
#include "engine/anim/Animator.h"
#include "engine/scene/types/Describe.h"
#include "render/meshes/MeshRenderObjectGroupAsset.h"
#include "render/previews/MeshRenderSingleObjectPreview.h"

namespace orrin {

void RenderDataGroupPreview::Describe(TypeBuilder<RenderDataGroupPreview>& type) {
    type.Base<MeshRenderObjectPreview>();
}

AssetRef<MeshRenderObjectGroupAsset> RenderDataGroupPreview::RenderData() const {
    return asset.As<MeshRenderObjectGroupAsset>();
}

void RenderDataGroupPreview::SetRenderData(const AssetRef<MeshRenderObjectGroupAsset>& group) {
    // The children change at the next build, not here.
    asset = group;
}

bool RenderDataGroupPreview::AddRenderData(Ref<MeshRenderObjectPreview> preview) {
    const bool isAccepted = Editing && asset && preview && !preview.As<RenderDataGroupPreview>();
    if (isAccepted) {
        // This changes the scene hierarchy alone; the asset gains the entry when RefreshData next
        // runs.
        preview->transform()->SetParent(transform());
    }
    return isAccepted;
}

bool RenderDataGroupPreview::RefreshData() {
    MeshRenderObjectGroupAsset& group = *RenderData();
    group.objects.clear();
    // Walking backwards keeps the indices still to come valid if a destroyed child leaves the list
    // at once.
    for (int i = transform()->childCount() - 1; i >= 0; --i) {
        const Ref<Transform> child = transform()->GetChild(i);
        if (const auto preview = child->GetComponent<MeshRenderSingleObjectPreview>(); preview && preview->asset) {
            group.objects.push_back({child->name(), preview->fbxName, child->localPosition(), child->localRotation(),
                                     child->localScale(), preview->renderObjectAsset()});
        } else {
            child->sceneObject()->Destroy();
        }
    }
    // Without an Animator the asset keeps the controller it had.
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        group.AnimatorController = animator->controller();
    }
    return false;
}

void RenderDataGroupPreview::OnEnabled() {
    MeshRenderObjectPreview::OnEnabled();
    if (asset) {
        sceneObject()->SetName(asset->name());
    }
}

void RenderDataGroupPreview::RefreshMeshAndMaterial() {
    // An asset of another kind ends the build here, since the steps below dereference the group.
    if (!RenderData()) {
        return;
    }
    for (const MeshRenderObjectGroupAsset::MeshObjectInfo& info : RenderData()->objects) {
        if (const auto child = CreatePreviewObject(transform(), info.asset, info.fbxName, 0)) {
            // Enabling makes the children anew from the asset, so the scene needn't save them.
            child->sceneObject()->hideFlags = HideFlags::NotSaved;
            child->sceneObject()->SetName(info.name);
            OrrinExtUtil::SetLocalPose(child, info.localPosition, info.localRotation, info.localScale);
        }
    }
    RefreshAnimator();
    ResetSortingOrders();
}

void RenderDataGroupPreview::RefreshAnimator() {
    if (const AssetRef<AnimatorController> controller = RenderData()->AnimatorController) {
        sceneObject()->GetOrAddComponent<Animator>()->SetController(controller);
    } else if (const Ref<Animator> animator = GetComponent<Animator>()) {
        // The asset decides: with no controller in it, an Animator already on the object goes.
        animator->DestroyImmediately();
    }
}

} // namespace orrin
