#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"

namespace orrin::engine {
class Camera;
}

/// Between the screen and the ground. Without a camera these do nothing, and answer false or zeros.
namespace orrin::OrrinExtUtil {

/// Where the ray through a screen point meets the terrain; on a miss `worldPos` is zero.
bool RaycastTerrain(Ref<Camera> camera, float2 screenPos, float3& worldPos);

/// The terrain's point at the x and z of `pos`; at height 0 where there is no terrain.
float3 ExtRaycastTerrain(float3 pos);
/// The same in `result`; answers whether there is terrain.
bool ExtRaycastTerrain(float3 pos, float3& result);

float3 ScreenToViewPoint(Ref<Camera> camera, float2 screenPos);

/// Where the ray through a screen point meets the level plane at `yHeight`; the ray's origin when it never does.
float3 ScreenToWorldPosition(Ref<Camera> camera, float2 screenPos, float yHeight);
float3 ScreenToWorldPosition(Ref<Camera> camera, float x, float y, float yHeight);

/// `wPos` in the camera's local space, slid along its line of sight to the depth `dist`.
float3 WorldToViewPos(Ref<Camera> camera, float3 wPos, float dist);

/// The bounds in x and z of the screen's four corners on the level plane at `yHeight`.
Rect GetViewRect(Ref<Camera> camera, float yHeight);

void SetLayerMaskRenderEnable(Ref<Camera> camera, LayerMask layerMask, bool enable);

} // namespace orrin::OrrinExtUtil
