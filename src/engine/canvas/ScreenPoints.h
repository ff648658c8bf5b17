#pragma once

#include <optional>

#include "engine/canvas/RectangleTransform.h"

namespace orrin::engine {

class Camera;

/// Between the screen and rectangles. Without a camera, as for an overlay canvas, world units are screen pixels.
namespace ScreenPoints {

/// How far what is tilted or lifted may reach in front of an overlay, and behind it.
inline constexpr float k_OverlayDepth = 10'000;

/// Where the point falls on the rectangle's plane, in its local space; nothing when the ray misses that plane.
std::optional<float2> ToLocal(const RectangleTransform& rectangle, float2 screenPoint, Ref<Camera> camera);

bool IsInside(const RectangleTransform& rectangle, float2 screenPoint, Ref<Camera> camera);

float2 FromWorld(float3 worldPoint, Ref<Camera> camera);

} // namespace ScreenPoints

} // namespace orrin::engine
