#pragma once

#include <array>
#include <span>

#include "core/app/SingletonObj.h"
#include "engine/gfx/pipeline/Camera.h"
#include "world/camera/IVirtualCamera.h"

namespace orrin {

class EffectHandle;
class EffectPlayer;

/// Owns the main world camera: blends the virtual cameras into it, fits its clip distances and keeps the ground points
/// under the screen. Main thread only.
class CameraManager : public SingletonObj<CameraManager> {
public:
    /// Steps the virtual cameras, then blends them in.
    void Update();
    /// The same, and then the bind root goes to a unit in front of the near plane.
    void LateUpdate();
    /// Blends from the camera's present pose, so weights below 1 converge over frames. Without a virtual camera
    /// nothing is touched or refreshed.
    void SyncVirtualCamera();

    /// It leaves by itself when it is destroyed. Among equal orders the newest counts as the highest.
    void AddVirtualCamera(IVirtualCamera* virtualCamera);
    void RemoveVirtualCamera(IVirtualCamera* virtualCamera);
    /// A disabled camera on a new object, for a virtual camera to take its values from.
    Ref<Camera> CreateVirtualCamera(std::string name) const;

    /// Fits the clip distances to the slab between `plane1` and the plane `planeDistance` along its normal.
    void SetClipPlane(Plane plane1, float planeDistance);
    void ClearClipPlane();
    /// Sets the clip distances, and finds the ground points again.
    void RefreshClipPlanes();
    /// Widens the range to the depths at which the ray through a screen point meets the slab's two planes.
    void GetClipPlane(float ScreenPosX, float ScreenPosY, float& nearPlane, float& farPlane) const;
    /// The same for one plane, with depth measured along `dir`. A miss takes `nearPlane` to 0.
    static void GetClipPlaneRaycastDistance(const Ray& ray, float3 dir, Plane plane, float& nearPlane, float& farPlane);

    void SetClearFlags(ClearFlags flags) const { mainCamera->clearFlags = flags; }
    /// True also when there is no main camera.
    bool GetMainCameraEnable() const { return !mainCamera || mainCamera->enabled(); }

    /// Where the screen's corners meet height 0: bottom left, top left, top right, bottom right.
    std::span<const float3> TerrainRaycastPoints() const { return m_TerrainRaycastPoints; }
    float3 TerrainRaycastCenter() const { return m_TerrainRaycastCenter; }

    /// A bind effect that stays in front of the lens.
    bool PlayBindEffectOneShot(uint32_t id, EffectHandle& handle);
    bool PlayBindEffectLoop(uint32_t id, EffectHandle& handle);

    void DrawGizmos() const;

    Ref<Transform> VirtualCameraRoot;
    /// Set it before `Create` to use another camera than the scene's main one.
    Ref<Camera> mainCamera;
    Ref<Transform> MainCameraTransform;
    /// Whether a virtual camera that took part in the last blend says so.
    bool CameraIsMoving = false;

private:
    void OnCreate() override;
    void OnRelease() override;

    bool IsRegistered(const IVirtualCamera* virtualCamera) const;
    /// Answers `isPlaying`.
    bool KeepInFrontOfLens(bool isPlaying, const EffectHandle& handle) const;
    void StepVirtualCameras(void (IVirtualCamera::*step)());
    void FitClipDistancesToSlab() const;
    void RefreshTerrainPoints();

    /// By ascending order.
    std::vector<IVirtualCamera*> m_VirtualCameras;
    std::vector<IVirtualCamera*> m_WalkScratch;
    float m_VirtualCameraFarClipPlane = 0;
    bool m_ClipPlaneEnable = false;
    Plane m_ClipPlane1;
    Plane m_ClipPlane2;
    std::shared_ptr<EffectPlayer> m_EffectPlayer;
    Ref<Transform> m_EffectBindRoot;
    std::array<float3, 4> m_TerrainRaycastPoints{};
    float3 m_TerrainRaycastCenter{};
};

} // namespace orrin
