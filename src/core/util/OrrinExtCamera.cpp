/*
 * Converts between screen points, the ground and the camera's space, and edits a camera's culling
 * mask. The terrain lookups cast physics rays against the terrain layer alone, so colliders on
 * other layers do not block them. The conversions to a level plane are plain arithmetic and need
 * no collider. GetViewRect builds on ScreenToWorldPosition and so takes over its fallbacks.
 */
#include "core/util/OrrinExtCamera.h"

#include "core/util/DefaultValues.h"
#include "core/util/LayerUtil.h"
#include "core/util/Util.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/physics/Physics.h"

namespace orrin::OrrinExtUtil {
namespace {

constexpr float k_ScreenRayLength = 100'000;
// A drop starts at height 1000 and runs 10,000 down, so it finds terrain between the heights 1000
// and -9000. Higher terrain is missed.
constexpr float k_DropHeight = 1000;
constexpr float k_DropLength = 10'000;

} // namespace

bool RaycastTerrain(Ref<Camera> camera, float2 screenPos, float3& worldPos) {
    std::optional<RaycastHit> hit;
    if (camera) {
        hit = Physics::Raycast(camera->ScreenPointToRay(screenPos), k_ScreenRayLength, LayerUtil::LayerMask_Terrain);
    }
    worldPos = hit ? hit->point : DefaultVector3::zero;
    return hit.has_value();
}

float3 ExtRaycastTerrain(float3 pos) {
    // The answer of the other form is dropped here, so a caller that must tell a miss from terrain
    // at height 0 needs that form.
    float3 result{};
    ExtRaycastTerrain(pos, result);
    return result;
}

bool ExtRaycastTerrain(float3 pos, float3& result) {
    const Ray drop{{pos.x, k_DropHeight, pos.z}, DefaultVector3::down};
    const std::optional<RaycastHit> hit = Physics::Raycast(drop, k_DropLength, LayerUtil::LayerMask_Terrain);
    result = hit ? hit->point : float3(pos.x, 0, pos.z);
    return hit.has_value();
}

float3 ScreenToViewPoint(Ref<Camera> camera, float2 screenPos) {
    return camera ? float3(camera->ScreenToViewportPoint(screenPos), 0) : DefaultVector3::zero;
}

float3 ScreenToWorldPosition(Ref<Camera> camera, float2 screenPos, float yHeight) {
    if (!camera) {
        return DefaultVector3::zero;
    }
    const Ray ray = camera->ScreenPointToRay(screenPos);
    // From height 10 with a direction of -0.5 in y, the plane at 0 is (0 - 10) / -0.5 = 20 away. A
    // negative distance means that the plane lies behind the ray. A level ray divides by zero, and
    // the test below turns the infinity or NaN away.
    const float distance = (yHeight - ray.origin.y) / ray.direction.y;
    return distance > 0 && !Approximately(ray.direction.y, 0) ? ray.GetPoint(distance) : ray.origin;
}

float3 ScreenToWorldPosition(Ref<Camera> camera, float x, float y, float yHeight) {
    return ScreenToWorldPosition(camera, {x, y}, yHeight);
}

float3 WorldToViewPos(Ref<Camera> camera, float3 wPos, float dist) {
    if (!camera) {
        return DefaultVector3::zero;
    }
    const float3 local = camera->transform()->WorldToLocal(wPos);
    // One factor for all three components keeps the point on its line through the camera: (2, 1,
    // 4) with a `dist` of 8 becomes (4, 2, 8). A depth of 0 has no such factor.
    return local.z == 0 ? local : local * (dist / local.z);
}

Rect GetViewRect(Ref<Camera> camera, float yHeight) {
    const float2 screen = Util::GetScreenSize();
    // The bounds start inside out, so that the first corner sets both. A corner whose ray misses
    // the plane counts with the ray's origin.
    float2 min(k_Infinity);
    float2 max(-k_Infinity);
    for (const float2 corner : {float2(0), float2(screen.x, 0), float2(0, screen.y), screen}) {
        const float2 ground = XZ(ScreenToWorldPosition(camera, corner, yHeight));
        min = glm::min(min, ground);
        max = glm::max(max, ground);
    }
    return Rect::FromMinMax(min, max);
}

void SetLayerMaskRenderEnable(Ref<Camera> camera, LayerMask layerMask, bool enable) {
    if (camera) {
        camera->cullingMask = enable ? camera->cullingMask | layerMask : camera->cullingMask & ~layerMask;
    }
}

} // namespace orrin::OrrinExtUtil
