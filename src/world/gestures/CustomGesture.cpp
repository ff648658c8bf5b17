/*
 * Unregisters a receiver as it is destroyed, and finds the ground point under a screen point.
 */
#include "world/gestures/CustomGesture.h"

#include "core/util/OrrinExtCamera.h"
#include "world/camera/CameraManager.h"
#include "world/gestures/GestureManager.h"

namespace orrin {

CustomGesture::~CustomGesture() {
    // The derived part is already gone here, so the manager must not ask the receiver anything,
    // only drop its pointers.
    GestureManager::Instance().RemoveGesture(this);
}

void CustomGesture::GetScreenAndTerrainPos(float x, float y, float2& screenPos, float3& terrainWorldPos) {
    screenPos = {x, y};
    const Ref<Camera> camera = CameraManager::Instance().mainCamera;
    if (!OrrinExtUtil::RaycastTerrain(camera, screenPos, terrainWorldPos)) {
        terrainWorldPos = OrrinExtUtil::ScreenToWorldPosition(camera, screenPos, 0);
    }
}

} // namespace orrin
