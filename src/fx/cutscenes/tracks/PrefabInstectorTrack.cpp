/*
 * Creates a copy of a template when its clip starts to play and destroys it when the clip pauses.
 * The clip supplies the parent, its owner's transform. OnPlay sets up the copy while it is
 * inactive, canvas and camera included, and activates it last, so that it does not start up half
 * configured.
 */
#include "fx/cutscenes/tracks/PrefabInstectorTrack.h"

#include "core/util/OrrinExtTransform.h"
#include "core/util/OrrinExtUtil.h"
#include "core/util/Util.h"
#include "engine/canvas/Canvas.h"
#include "ui/forms/UIFrameWork.h"
#include "world/camera/CameraManager.h"

namespace orrin {
namespace {

constexpr float k_BeyondNearPlane = 0.1F;

} // namespace

void PrefabInstectorBehaviour::Describe(TypeBuilder<PrefabInstectorBehaviour>& type) {
    type.Field("prefab", &PrefabInstectorBehaviour::prefab)
        .Field("BindCamera", &PrefabInstectorBehaviour::BindCamera)
        .Field("SortingLayer", &PrefabInstectorBehaviour::SortingLayer);
}

void PrefabInstectorBehaviour::OnPlay() {
    // A second OnPlay without a pause between them keeps the present copy.
    if (instence || !prefab) {
        return;
    }
    instence = CloneInactive();
    OrrinExtUtil::ResetLocalPose(instence);
    instence->hideFlags = HideFlags::NotSaved;
    BindCanvas();
    instence->SetActive(true);
}

void PrefabInstectorBehaviour::OnPause() {
    Util::Destroy(std::exchange(instence, nullptr));
}

Ref<Camera> PrefabInstectorBehaviour::GetBindCamera() const {
    switch (BindCamera) {
        case BindCameraType::MainCamera:
            return CameraManager::Instance().mainCamera;
        case BindCameraType::UICamera:
            return UIFrameWork::Instance().uiCamera;
        default:
            return nullptr;
    }
}

Ref<SceneObject> PrefabInstectorBehaviour::CloneInactive() const {
    // The template's own root is switched off while it is copied, so that the copy starts
    // inactive, and then gets back its former state.
    const Ref<SceneObject> original = prefab->root();
    const bool wasActive = original->activeSelf();
    original->SetActive(false);
    const Ref<SceneObject> copy = OrrinExtUtil::Clone(original, root);
    original->SetActive(wasActive);
    return copy;
}

void PrefabInstectorBehaviour::BindCanvas() const {
    const Ref<Camera> camera = GetBindCamera();
    const Ref<Canvas> canvas = instence->GetComponentBelow<Canvas>(Inactive::Include);
    // Without a camera to bind, the canvas keeps the template's settings, sorting layer included.
    if (camera && canvas) {
        canvas->SetMode(CanvasMode::Camera);
        canvas->SetWorldCamera(camera);
        // A near plane at 0.3 puts the canvas at 0.4, since anything nearer than the near plane is
        // clipped.
        canvas->SetPlaneDistance(camera->nearClipPlane + k_BeyondNearPlane);
        canvas->SetSortingLayerName(SortingLayer);
    }
}

std::unique_ptr<ClipBehaviour> PrefabInstectorClip::CreateBehaviour(Ref<SceneObject> owner) {
    param.root = owner->transform();
    return ClipOf::CreateBehaviour(owner);
}

} // namespace orrin
