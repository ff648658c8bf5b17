#include "render/features/CaptureScreenSetting.h"

#include "engine/gfx/pipeline/RenderPass.h"

namespace orrin {

bool CaptureScreenSetting::enabled() const {
    return !std::ranges::all_of(m_Targets, &Queue::empty);
}

void CaptureScreenSetting::AddCaptureObject(Ref<IScreenCaptureObject> obj) {
    At(m_Targets, obj->targetCamera()).Enqueue(obj);
}

Ref<IScreenCaptureObject> CaptureScreenSetting::GetCaptureObject(const CameraData& cameraData) {
    if (cameraData.cameraType != CameraType::Game || cameraData.renderType == CameraRenderType::Overlay) {
        return nullptr;
    }
    Queue& queue = At(m_Targets, CaptureCameraType::BaseCamera);
    return queue.empty() ? nullptr : queue.Dequeue();
}

} // namespace orrin
