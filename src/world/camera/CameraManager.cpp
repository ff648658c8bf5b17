/*
 * Blends registered virtual cameras into the main camera twice a frame, once after their `Update`
 * and once after their `LateUpdate`. Each blend writes the pose and field of view, then sets the
 * clip distances, then finds the ground points, since each stage reads what the one before it
 * wrote. An optional slab between two planes narrows the clip distances. Virtual cameras are held
 * as plain pointers in ascending order, and their destructor takes them out of the list.
 */
#include "world/camera/CameraManager.h"

#include <algorithm>

#include "core/app/Core.h"
#include "core/logging/LOG.h"
#include "core/util/OrrinExtCamera.h"
#include "engine/base/app/Application.h"
#include "engine/gfx/pipeline/DebugDraw.h"
#include "engine/scene/SceneObject.h"
#include "fx/effects/EffectPlayer.h"

namespace orrin {
namespace {

constexpr float k_MinNearClip = 0.3f;
constexpr float k_MinSlabDepth = 2;
constexpr float k_VirtualNearClip = 0.2f;
constexpr float k_VirtualFarClip = 10000;
constexpr float k_EffectDistance = 1;
constexpr float k_GizmoCrossReach = 2;
constexpr Color k_GizmoColor{0, 1, 0, 1};

float2 ScreenSize() {
    return float2(Screen::width(), Screen::height());
}

std::array<float2, 4> ScreenCorners() {
    const float2 size = ScreenSize();
    // The corners run round the edge of the screen, because `DrawGizmos` joins neighbours into an
    // outline.
    return {float2(0, 0), float2(0, size.y), size, float2(size.x, 0)};
}

Ref<Camera> FindOrCreateMainCamera() {
    if (const Ref<Camera> camera = Camera::main()) {
        return camera;
    }
    const Ref<SceneObject> object = SceneObject::Create("Main Camera");
    object->tag = Camera::k_MainTag;
    return object->AddComponent<Camera>();
}

Ref<Transform> FindOrCreateEffectBindRoot(Ref<Transform> camera) {
    constexpr const char* k_Name = "EffectBindRoot";
    // Looked up by name first, so creating the manager again on the same camera reuses the child.
    Ref<Transform> root = camera->Find(k_Name);
    if (!root) {
        root = SceneObject::Create(k_Name, camera)->transform();
        root->SetLocalPosition(k_Forward * k_EffectDistance);
    }
    return root;
}

} // namespace

// The derived part is already gone here, so the removal may only compare the pointer and must not
// call a virtual method on it. It is harmless for a camera that was never added.
IVirtualCamera::~IVirtualCamera() {
    CameraManager::Instance().RemoveVirtualCamera(this);
}

void CameraManager::OnCreate() {
    VirtualCameraRoot = Core::GetRoot("VirtualCameraRoot");
    if (!mainCamera) {
        mainCamera = FindOrCreateMainCamera();
    }
    MainCameraTransform = mainCamera->transform();
    mainCamera->nearClipPlane = Max(mainCamera->nearClipPlane, k_MinNearClip);
    m_VirtualCameras.clear();
    m_EffectBindRoot = FindOrCreateEffectBindRoot(MainCameraTransform);
    m_EffectPlayer = EffectPlayer::Create(EffectPlayerPointInfo::Create(float3(0)));
    // Seeds the blended distance, so that a refresh before any virtual camera is added keeps the
    // camera's own far plane.
    m_VirtualCameraFarClipPlane = mainCamera->farClipPlane;
}

void CameraManager::OnRelease() {
    if (const std::shared_ptr<EffectPlayer> player = std::exchange(m_EffectPlayer, nullptr)) {
        player->Release();
    }
    m_VirtualCameras.clear();
}

bool CameraManager::PlayBindEffectOneShot(uint32_t id, EffectHandle& handle) {
    // The play call is an argument, so it has finished with the handle before `KeepInFrontOfLens`
    // uses it.
    return KeepInFrontOfLens(Deref(m_EffectPlayer.get()).PlayBindEffectOneshot(id, handle), handle);
}

bool CameraManager::PlayBindEffectLoop(uint32_t id, EffectHandle& handle) {
    return KeepInFrontOfLens(Deref(m_EffectPlayer.get()).PlayBindEffectLoop(id, handle), handle);
}

bool CameraManager::KeepInFrontOfLens(bool isPlaying, const EffectHandle& handle) const {
    if (isPlaying) {
        handle.SetSourcePoint(m_EffectBindRoot);
    }
    return isPlaying;
}

void CameraManager::Update() {
    StepVirtualCameras(&IVirtualCamera::Update);
    SyncVirtualCamera();
}

void CameraManager::LateUpdate() {
    StepVirtualCameras(&IVirtualCamera::LateUpdate);
    SyncVirtualCamera();
    // Done after the blend, which may have moved the near plane. With a near distance of 10 the
    // root sits at 11, where a fixed distance of 1 would be clipped away.
    m_EffectBindRoot->SetLocalPosition(k_Forward * (mainCamera->nearClipPlane + k_EffectDistance));
}

void CameraManager::StepVirtualCameras(void (IVirtualCamera::*step)()) {
    // A step may add or remove cameras, itself included.
    std::vector<IVirtualCamera*> cameras = std::move(m_WalkScratch);
    // The walk uses a copy, so a camera added during a step waits for the next walk. The scratch
    // list was moved out beforehand, which gives a nested walk its own list and still keeps the
    // memory for reuse.
    cameras = m_VirtualCameras;
    for (IVirtualCamera* camera : cameras) {
        // An earlier step may have removed or destroyed this camera, so its pointer is looked up
        // before it is followed.
        if (IsRegistered(camera)) {
            (camera->*step)();
        }
    }
    m_WalkScratch = std::move(cameras);
}

void CameraManager::SyncVirtualCamera() {
    CameraIsMoving = false;
    if (m_VirtualCameras.empty()) {
        return;
    }
    // The blend starts from the present pose. A single still camera of weight 0.5 closes half the
    // gap in `Update` and half the rest in `LateUpdate`, so 75% in one frame.
    float3 position = MainCameraTransform->position();
    quaternion rotation = MainCameraTransform->rotation();
    float fieldOfView = mainCamera->fieldOfView;
    float factor = 1;
    for (size_t i = m_VirtualCameras.size(); i-- > 0;) {
        const IVirtualCamera& camera = *At(m_VirtualCameras, i);
        const float weight = camera.weight();
        factor = Max(Min(factor * weight, 1.0f), 0.0f);
        if (factor == 0) {
            break;
        }
        CameraIsMoving |= camera.CameraIsMoving();
        rotation = Slerp(rotation, camera.realRotation(), factor);
        // Blended from the manager's own value and not from the main camera's, which the slab may
        // have narrowed.
        m_VirtualCameraFarClipPlane = Lerp(m_VirtualCameraFarClipPlane, camera.farClipPlane(), factor);
        position = Lerp(position, camera.realPosition(), factor);
        fieldOfView = Lerp(fieldOfView, camera.filedOfView(), factor);
        if (weight == 1) {
            break;
        }
        factor = 1 - factor;
    }
    MainCameraTransform->SetPositionAndRotation(position, rotation);
    mainCamera->fieldOfView = fieldOfView;
    RefreshClipPlanes();
}

bool CameraManager::IsRegistered(const IVirtualCamera* virtualCamera) const {
    return std::ranges::find(m_VirtualCameras, virtualCamera) != m_VirtualCameras.end();
}

void CameraManager::AddVirtualCamera(IVirtualCamera* virtualCamera) {
    if (IsRegistered(virtualCamera)) {
        LOG::ERROR("VirtualCamera Has Added!!!!");
        return;
    }
    const int32_t order = Deref(virtualCamera).order();
    // Inserting after equal orders keeps the list sorted and puts the newest last, where the blend
    // begins: a new 10 added to 0, 10, 10 lands at index 3.
    m_VirtualCameras.insert(std::ranges::upper_bound(m_VirtualCameras, order, {}, &IVirtualCamera::order),
                            virtualCamera);
}

void CameraManager::RemoveVirtualCamera(IVirtualCamera* virtualCamera) {
    std::erase(m_VirtualCameras, virtualCamera);
}

Ref<Camera> CameraManager::CreateVirtualCamera(std::string name) const {
    const Ref<Camera> camera = SceneObject::Create(std::move(name), VirtualCameraRoot)->AddComponent<Camera>(false);
    camera->farClipPlane = k_VirtualFarClip;
    camera->nearClipPlane = k_VirtualNearClip;
    return camera;
}

void CameraManager::SetClipPlane(Plane plane1, float planeDistance) {
    m_ClipPlaneEnable = true;
    m_ClipPlane1 = plane1;
    // Subtracting shifts the plane along its normal: an upward plane with distance 0 and a
    // `planeDistance` of 5 gives distance -5, which is the plane at height 5.
    m_ClipPlane2 = {Normalize(plane1.normal), plane1.distance - planeDistance};
    RefreshClipPlanes();
}

void CameraManager::ClearClipPlane() {
    m_ClipPlaneEnable = false;
    RefreshClipPlanes();
}

void CameraManager::RefreshClipPlanes() {
    // Both distances are reset first, so nothing of an earlier or cleared slab remains.
    mainCamera->nearClipPlane = k_MinNearClip;
    mainCamera->farClipPlane = m_VirtualCameraFarClipPlane;
    if (m_ClipPlaneEnable) {
        FitClipDistancesToSlab();
    }
    RefreshTerrainPoints();
}

void CameraManager::FitClipDistancesToSlab() const {
    // These extremes let the first hit replace both values. Corner depths from 10 to 40 give
    // exactly that range.
    float nearPlane = k_MaxFloat;
    float farPlane = 0;
    for (const float2 corner : ScreenCorners()) {
        GetClipPlane(corner.x, corner.y, nearPlane, farPlane);
    }
    mainCamera->nearClipPlane = Max(nearPlane, k_MinNearClip);
    // Keeps the range from collapsing: depths 10 to 11 become 10 to 12, and if each corner misses
    // both planes the result is 0.3 to 2.3.
    mainCamera->farClipPlane = Max(farPlane, mainCamera->nearClipPlane + k_MinSlabDepth);
}

void CameraManager::RefreshTerrainPoints() {
    const auto groundUnder = [this](float2 point) { return OrrinExtUtil::ScreenToWorldPosition(mainCamera, point, 0); };
    m_TerrainRaycastCenter = groundUnder(ScreenSize() * 0.5f);
    std::ranges::transform(ScreenCorners(), m_TerrainRaycastPoints.begin(), groundUnder);
}

void CameraManager::GetClipPlane(float ScreenPosX, float ScreenPosY, float& nearPlane, float& farPlane) const {
    const Ray ray = mainCamera->ScreenPointToRay({ScreenPosX, ScreenPosY});
    const float3 forward = MainCameraTransform->forward();
    GetClipPlaneRaycastDistance(ray, forward, m_ClipPlane1, nearPlane, farPlane);
    GetClipPlaneRaycastDistance(ray, forward, m_ClipPlane2, nearPlane, farPlane);
}

void CameraManager::GetClipPlaneRaycastDistance(const Ray& ray, float3 dir, Plane plane, float& nearPlane,
                                                float& farPlane) {
    const float along = plane.Raycast(ray).value_or(0);
    if (along <= 0) {
        // A later hit cannot raise this 0 again, because the near value only shrinks. The far
        // value keeps what the other rays found.
        nearPlane = 0;
        return;
    }
    // Clip distances are measured along the view direction, not along the slanted ray: 10 units on
    // a ray 60 degrees off `dir` are a depth of 5.
    const float depth = along * Dot(dir, ray.direction);
    nearPlane = Min(nearPlane, depth);
    farPlane = Max(farPlane, depth);
}

void CameraManager::DrawGizmos() const {
    if (!mainCamera) {
        return;
    }
    const Color previous = DebugDraw::color();
    DebugDraw::SetColor(k_GizmoColor);
    const auto& corners = m_TerrainRaycastPoints;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The remainder joins the last corner back to the first.
        DebugDraw::DrawLine(corners[i], corners[(i + 1) % corners.size()]);
    }
    for (const float3 axis : {-k_Right, k_Forward}) {
        const float3 arm = axis * k_GizmoCrossReach;
        DebugDraw::DrawLine(m_TerrainRaycastCenter + arm, m_TerrainRaycastCenter - arm);
    }
    DebugDraw::SetColor(previous);
}

} // namespace orrin
