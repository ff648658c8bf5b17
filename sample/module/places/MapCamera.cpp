/*
 * Keeps a target in game space and a distance, and works out the camera's pose from them when it
 * is asked. Gestures change just these two values, within the limits of the last View given to
 * Show.
 */
#include "places/MapCamera.h"

#include "core/util/OrrinExtCamera.h"
#include "world/GameWorldManager.h"
#include "world/camera/CameraManager.h"
#include "world/culling/FrustumCulling.h"
#include "world/gestures/GestureManager.h"

namespace orrin::sample {
namespace {

constexpr float k_MinDistance = 30;
constexpr float k_DistancePerLevel = 100;

float3 GroundAt(float x, float y) {
    return OrrinExtUtil::ScreenToWorldPosition(CameraManager::Instance().mainCamera, x, y, 0);
}

} // namespace

MapCamera::MapCamera() : CustomGesture(GestureLayer::SceneLayer, 0) {
    CameraManager::Instance().AddVirtualCamera(this);
    GestureManager::Instance().AddGesture(this);
}

void MapCamera::Show(const View& view) {
    m_View = view;
    m_Target = view.target;
}

// Steps back from the target along the line of sight; at a distance of 46 and a pitch of 48
// degrees the camera is about 34 above it.
float3 MapCamera::realPosition() const {
    return GameWorldManager::Instance().TransformGameSpaceToWorld(m_Target) -
           realRotation() * k_Forward * m_View.distance;
}

void MapCamera::Update() {
    // A distance of 46 gives level 0, and one of 220 gives level 2.
    GameWorldManager::Instance().SetRenderLOD(ToInt(m_View.distance / k_DistancePerLevel));
}

void MapCamera::LateUpdate() {
    const double3 origin = GameWorldManager::Instance().TransformWorldToGameSpace({});
    if (std::exchange(m_Origin, origin) != origin) {
        // This frame's culling began with the camera still at its old place, and would blank the woods for a moment.
        CameraManager::Instance().SyncVirtualCamera();
        GameWorldManager::FrustumCulling().RefreshCullingParams();
        GameWorldManager::FrustumCulling().OnUpdate();
    }
}

void MapCamera::OnDragUpdate(float x, float y, float deltaX, float deltaY) {
    // Moves the target by as much as the finger moved over the ground, but backwards, so the
    // ground seems to stick to the finger.
    m_Target += double3(GroundAt(x - deltaX, y - deltaY) - GroundAt(x, y));
    m_Target = glm::clamp(m_Target, m_View.target - m_View.range, m_View.target + m_View.range);
}

void MapCamera::OnScaleUpdate(float multiplier) {
    // A multiplier of 2 halves the distance, so 70 becomes 35; 50 would become 25 and stops at 30.
    m_View.distance = Clamp(m_View.distance / multiplier, k_MinDistance, m_View.maxDistance);
}

} // namespace orrin::sample
