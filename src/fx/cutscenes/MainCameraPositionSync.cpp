/*
 * Lets cameras placed in a scene take over the view through one shared virtual camera. Each
 * enabled component joins a list, and the newest one leads. The shared camera copies the leader's
 * pose and lens every frame and fades its own weight in over `EnterTime`, or out over `LeaveTime`
 * once nobody leads.
 */
#include "fx/cutscenes/MainCameraPositionSync.h"

#include "core/app/Main.h"
#include "core/app/OrrinTime.h"
#include "core/logging/LOG.h"
#include "engine/scene/types/Describe.h"
#include "world/camera/CameraManager.h"

namespace orrin {

using SharedCamera = MainCameraPositionSync::MainCameraPositionSyncVirtualCamera;

void MainCameraPositionSync::Describe(TypeBuilder<MainCameraPositionSync>& type) {
    type.Field("EnterTime", &MainCameraPositionSync::EnterTime).Field("LeaveTime", &MainCameraPositionSync::LeaveTime);
}

void MainCameraPositionSync::OnEnabled() {
    m_Camera = GetComponent<Camera>();
    if (!m_Camera) {
        LOG::ERROR("MainCameraPositionSync has no Camera beside it.", this);
    } else if (Main::Instance()) {
        // The scene's camera only serves as a source of values from here on, so it is switched
        // off. Without a `Main` it stays as it is.
        m_Camera->SetEnabled(false);
        SharedCamera::Instance()->Add(this);
    }
}

void MainCameraPositionSync::OnDisabled() {
    // Does not create the shared camera just to leave it.
    if (const Ref<SharedCamera> shared = SharedCamera::InstanceOrNone()) {
        shared->Remove(this);
    }
}

void SharedCamera::Add(Ref<MainCameraPositionSync> mainCameraPositionSync) {
    m_TotalMainCameraPositionSync.push_back(mainCameraPositionSync);
    SwitchLastSync(mainCameraPositionSync);
}

void SharedCamera::Remove(Ref<MainCameraPositionSync> mainCameraPositionSync) {
    auto& syncs = m_TotalMainCameraPositionSync;
    // Removing one that does not lead changes nothing in the view. If A and then B joined, B's
    // removal hands the lead back to A, with A's `EnterTime`.
    if (std::erase(syncs, mainCameraPositionSync) > 0 && mainCameraPositionSync == m_LastCameraPositionSync) {
        SwitchLastSync(syncs.empty() ? nullptr : syncs.back());
    }
}

void SharedCamera::SwitchLastSync(Ref<MainCameraPositionSync> sync) {
    if (sync == m_LastCameraPositionSync) {
        return;
    }
    const Ref<MainCameraPositionSync> previous = std::exchange(m_LastCameraPositionSync, sync);
    const float leaveTime = previous ? previous->LeaveTime : 0;
    m_TimeLength = sync ? sync->EnterTime : leaveTime;
    m_StartTime = OrrinTime::time;
    // Needed because `OnFrame` disables this camera after a finished fade-out.
    SetEnabled(true);
    OnFrame();
}

void SharedCamera::OnEnabled() {
    CameraManager::Instance().AddVirtualCamera(this);
}

void SharedCamera::OnDisabled() {
    CameraManager::Instance().RemoveVirtualCamera(this);
}

void SharedCamera::OnFrame() {
    const Ref<MainCameraPositionSync> sync = m_LastCameraPositionSync;
    // With no leader the last pose and lens stay, so the fade-out starts from where the view was.
    if (const Ref<Camera> camera = sync ? sync->m_Camera : nullptr) {
        m_Position = camera->transform()->position();
        m_Rotation = camera->transform()->rotation();
        m_FiledOfView = camera->fieldOfView;
        m_FarClipPlane = camera->farClipPlane;
    }
    const float elapsed = OrrinTime::time - m_StartTime;
    const bool isBlending = m_TimeLength > elapsed;
    // A length of 0 counts as finished, which also avoids a division by zero. With a length of 2,
    // after 0.5 seconds the progress is 0.25: the weight is 0.25 on entering and 0.75 on leaving.
    const float progress = isBlending ? elapsed / m_TimeLength : 1;
    m_Weight = sync ? progress : 1 - progress;
    SetEnabled(isBlending || sync);
}

} // namespace orrin
