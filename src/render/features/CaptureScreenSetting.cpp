/*
 * Keeps the waiting capture requests in one queue per camera kind and hands them out as cameras
 * ask. A request for the UI camera also turns off that camera's direct drawing when it is added.
 * The take that empties the UI queue turns it on again.
 */
#include "render/features/CaptureScreenSetting.h"

#include "engine/gfx/pipeline/RenderPass.h"
#include "ui/forms/UIFrameWork.h"

namespace orrin {
namespace {

/// A capture can only read a camera that draws through an intermediate target.
void SetUICameraDirect(bool rendersIntoFrameBuffer) {
    if (const Ref<PipelineCameraData> uiCameraData = UIFrameWork::Instance().uiCameraData) {
        uiCameraData->rendersIntoFrameBuffer = rendersIntoFrameBuffer;
    }
}

} // namespace

bool CaptureScreenSetting::enabled() const {
    return !std::ranges::all_of(m_Targets, &Queue::empty);
}

void CaptureScreenSetting::AddCaptureObject(Ref<IScreenCaptureObject> obj) {
    if (obj->targetCamera() == CaptureCameraType::UICamera) {
        SetUICameraDirect(false);
    }
    At(m_Targets, obj->targetCamera()).Enqueue(obj);
}

Ref<IScreenCaptureObject> CaptureScreenSetting::GetCaptureObject(const CameraData& cameraData) {
    const bool isOverlay = cameraData.renderType == CameraRenderType::Overlay;
    // Cameras that are not game cameras, and overlays other than the UI camera, leave here before
    // a queue is touched, so they cannot use up a request.
    if (cameraData.cameraType != CameraType::Game ||
        (isOverlay && cameraData.camera != UIFrameWork::Instance().uiCamera)) {
        return nullptr;
    }
    Queue& queue = At(m_Targets, isOverlay ? CaptureCameraType::UICamera : CaptureCameraType::BaseCamera);
    if (queue.empty()) {
        return nullptr;
    }
    const Ref<IScreenCaptureObject> oldest = queue.Dequeue();
    // With two UI requests waiting, the first take changes nothing and the second restores direct
    // drawing.
    if (isOverlay && queue.empty()) {
        SetUICameraDirect(true);
    }
    return oldest;
}

} // namespace orrin
