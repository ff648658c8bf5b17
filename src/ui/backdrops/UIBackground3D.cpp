/*
 * Finds a backdrop's camera, registers it as the UI model camera, and switches that camera type by
 * a count that all backdrops share.
 */
#include "ui/backdrops/UIBackground3D.h"

#include "core/logging/LOG.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/scene/types/Describe.h"
#include "world/camera/CameraStackManager.h"

namespace orrin {

void UIBackground3D::Describe(TypeBuilder<UIBackground3D>& type) {
    type.Base<UIItem>().Field("m_Camera", &UIBackground3D::m_Camera);
}

void UIBackground3D::OnWake() {
    // A camera set beforehand wins over the search.
    if (!m_Camera) {
        m_Camera = GetComponentBelow<Camera>();
    }
    if (!m_Camera) {
        LOG::ERROR(name() + "3D背景无相机");
    }
}

void UIBackground3D::OnStart() {
    CameraStackManager::Instance().RegistCamera(BaseCameraType::UIModelCamera, m_Camera);
}

void UIBackground3D::OnEnabled() {
    // Only the step from 0 to 1 switches the camera on. With two backdrops enabled, disabling one
    // takes the count from 2 to 1 and leaves it on.
    if (++totalUsedCount == 1) {
        CameraStackManager::Instance().SetCameraEnable(BaseCameraType::UIModelCamera, true);
    }
}

void UIBackground3D::OnDisabled() {
    if (--totalUsedCount == 0) {
        CameraStackManager::Instance().SetCameraEnable(BaseCameraType::UIModelCamera, false);
    }
}

} // namespace orrin
