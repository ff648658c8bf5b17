#pragma once

#include <vector>

#include "core/app/SingletonMono.h"
#include "engine/gfx/pipeline/Camera.h"
#include "world/camera/IVirtualCamera.h"

namespace orrin {

/// While it is enabled, the camera beside it steers the main camera and draws nothing itself. The sync that was enabled
/// last wins. Outside the running application it leaves its camera on.
class MainCameraPositionSync final : public Component {
public:
    class MainCameraPositionSyncVirtualCamera;

    static void Describe(TypeBuilder<MainCameraPositionSync>& type);

    /// Seconds to blend in and to blend out.
    float EnterTime = 0.1F;
    float LeaveTime = 0.1F;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<Camera> m_Camera;
};

/// The one virtual camera of all syncs. It is enabled, and takes part in the blend, until the last has blended out.
class MainCameraPositionSync::MainCameraPositionSyncVirtualCamera final
    : public SingletonMono<MainCameraPositionSyncVirtualCamera>,
      public IVirtualCamera {
public:
    void Add(Ref<MainCameraPositionSync> mainCameraPositionSync);
    void Remove(Ref<MainCameraPositionSync> mainCameraPositionSync);
    /// Blends in from weight 0; with none, out from weight 1 on the last pose.
    void SwitchLastSync(Ref<MainCameraPositionSync> sync);

    int32_t order() const override { return k_Order; }
    bool CameraIsMoving() const override { return false; }
    float weight() const override { return m_Weight; }
    float filedOfView() const override { return m_FiledOfView; }
    float farClipPlane() const override { return m_FarClipPlane; }
    float3 realPosition() const override { return m_Position; }
    quaternion realRotation() const override { return m_Rotation; }

private:
    static constexpr int32_t k_Order = 100;

    void OnAwake() override {}
    void OnDestroyd() override {}
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    float m_Weight = 0;
    float m_FiledOfView = 0;
    float3 m_Position{};
    quaternion m_Rotation;
    float m_FarClipPlane = 1000;
    float m_TimeLength = 0;
    float m_StartTime = 0;
    /// In the order in which they were enabled.
    std::vector<Ref<MainCameraPositionSync>> m_TotalMainCameraPositionSync;
    Ref<MainCameraPositionSync> m_LastCameraPositionSync;
};

} // namespace orrin
