/*
 * Converts between screen points and rectangles by casting a ray at the rectangle's plane, so
 * tilted rectangles work as well. `IsInside` builds on `ToLocal` and compares in local space,
 * where the rectangle is upright.
 */
#include "engine/canvas/ScreenPoints.h"

#include "engine/gfx/pipeline/Camera.h"
#include "engine/math/Plane.h"

namespace orrin::engine::ScreenPoints {

std::optional<float2> ToLocal(const RectangleTransform& rectangle, float2 screenPoint, Ref<Camera> camera) {
    // The overlay ray starts at z = -10,000, in front of content lifted towards the viewer by less
    // than that.
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, -k_OverlayDepth}};
    const std::optional<float> along = Plane::Through(rectangle.position(), rectangle.forward()).Raycast(ray);
    return along ? std::optional<float2>(rectangle.WorldToLocal(ray.GetPoint(*along))) : std::nullopt;
}

bool IsInside(const RectangleTransform& rectangle, float2 screenPoint, Ref<Camera> camera) {
    const std::optional<float2> local = ToLocal(rectangle, screenPoint, camera);
    if (!local || !rectangle.rect().Contains(*local)) {
        return false;
    }
    // Every point maps to the pivot of a rectangle that is scaled to nothing.
    const float3 scale = rectangle.lossyScale();
    return scale.x != 0 && scale.y != 0;
}

float2 FromWorld(float3 worldPoint, Ref<Camera> camera) {
    // Without a camera the world point already is in pixels, and only its z is dropped.
    return float2(camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint);
}

} // namespace orrin::engine::ScreenPoints
