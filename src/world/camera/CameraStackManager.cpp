/*
 * Keeps the registered base cameras by type and enables at most one of them, then fills that
 * camera's stack with the overlays whose mask admits its type. Changes to base cameras go through
 * `FlushCameraEnable`, which rebuilds the stack when the chosen camera changes. Overlay changes
 * rebuild the stack directly.
 */
#include "world/camera/CameraStackManager.h"

#include <algorithm>

#include "engine/gfx/pipeline/Camera.h"

namespace orrin {

void CameraStackManager::OnCreate() {
    m_BaseCameras.assign(k_TypeCount, {});
    m_CameraEnable = {};
    m_CurBaseCamera = nullptr;
    m_CurBaseCameraAdditionalData = nullptr;
    m_CurBaseCameraType = BaseCameraType::MainCamera;
    if (const Ref<Camera> mainCamera = Camera::main()) {
        RegistCamera(BaseCameraType::MainCamera, mainCamera);
        int32_t sortingOrder = 0;
        // No type is enabled yet, so there is no current stack and `AddOverlayCamera` leaves the
        // one being walked alone. Enabling the type before this loop would clear that stack under
        // the iteration. The counter keeps the overlays in their present order.
        for (const Ref<Camera> overlay : mainCamera->pipelineData()->cameraStack) {
            AddOverlayCamera(overlay, sortingOrder++);
        }
    }
    SetCameraEnable(BaseCameraType::MainCamera, true);
}

void CameraStackManager::RegistCamera(BaseCameraType type, Ref<Camera> camera) {
    std::vector<Ref<Camera>>& cameras = At(m_BaseCameras, type);
    // Registering a camera again moves it to the end of its list, which makes it the newest.
    std::erase(cameras, camera);
    cameras.push_back(camera);
    FlushCameraEnable();
}

void CameraStackManager::SetCameraEnable(BaseCameraType type, bool enable) {
    if (std::exchange(At(m_CameraEnable, type), enable) != enable) {
        FlushCameraEnable();
    }
}

void CameraStackManager::AddOverlayCamera(Ref<Camera> camera, int32_t sortingOrder, int32_t renderMask) {
    // Dropping the old entry first keeps one entry for each camera, so a second call changes its
    // order and mask.
    ForgetOverlayCamera(camera);
    const auto above =
        std::ranges::upper_bound(m_OverlayCameraInfoList, sortingOrder, {}, &OverlayCameraInfo::sortingOrder);
    m_OverlayCameraInfoList.insert(above, {sortingOrder, camera, renderMask});
    FlushOverlayList();
}

void CameraStackManager::RemoveOverlayCamera(Ref<Camera> camera) {
    if (ForgetOverlayCamera(camera)) {
        FlushOverlayList();
    }
}

bool CameraStackManager::ForgetOverlayCamera(Ref<Camera> camera) {
    return std::erase_if(m_OverlayCameraInfoList, [camera](const auto& info) { return info.camera == camera; }) > 0;
}

void CameraStackManager::FlushCameraEnable() {
    Ref<Camera> chosen;
    for (size_t type = k_TypeCount; type-- > 0;) {
        std::vector<Ref<Camera>>& cameras = At(m_BaseCameras, type);
        // The walk goes on after a camera is chosen, so that destroyed ones leave the lower lists
        // too before the loop below calls into them.
        std::erase_if(cameras, std::logical_not());
        if (!chosen && m_CameraEnable[type] && !cameras.empty()) {
            chosen = cameras.back();
            ChooseBaseCamera(static_cast<BaseCameraType>(type), chosen);
        }
    }
    for (const std::vector<Ref<Camera>>& cameras : m_BaseCameras) {
        for (const Ref<Camera> camera : cameras) {
            // With no enabled type that has a camera, `chosen` is empty and each registered camera
            // is switched off.
            camera->SetEnabled(camera == chosen);
        }
    }
}

void CameraStackManager::ChooseBaseCamera(BaseCameraType type, Ref<Camera> camera) {
    // Set before the flush, which tests the overlay masks against it.
    m_CurActiveBaseCameraType = static_cast<int32_t>(type);
    if (std::exchange(m_CurBaseCamera, camera) != camera) {
        m_CurBaseCameraType = type;
        m_CurBaseCameraAdditionalData = camera->pipelineData();
        FlushOverlayList();
    }
}

void CameraStackManager::FlushOverlayList() {
    if (!m_CurBaseCameraAdditionalData) {
        return;
    }
    std::erase_if(m_OverlayCameraInfoList, [](const OverlayCameraInfo& info) { return !info.camera; });
    std::vector<Ref<Camera>>& stack = m_CurBaseCameraAdditionalData->cameraStack;
    stack.clear();
    for (const OverlayCameraInfo& info : m_OverlayCameraInfoList) {
        // Mask 5 is binary 101 and admits types 0 and 2. For type 1 the shift gives 2, whose
        // lowest bit is 0, so the overlay is left out.
        if ((info.baseCameraMask >> m_CurActiveBaseCameraType & 1) != 0) {
            stack.push_back(info.camera);
        }
    }
}

} // namespace orrin
