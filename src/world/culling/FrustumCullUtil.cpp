/*
 * Derives a camera's frustum planes and a sphere round its view volume, centred midway between the
 * near and far planes.
 */
#include "world/culling/FrustumCullUtil.h"

#include "engine/gfx/pipeline/Camera.h"
#include "engine/scene/Transform.h"

namespace orrin::FrustumCullUtil {

void GetCullingParams(Ref<Camera> camera, FrustumPlanes& planes, BoundsSphere& cullingSphere) {
    const Transform& pose = *camera->transform();
    const float far = camera->farClipPlane;
    const float2 half = camera->HalfSizeAt(far);
    const float3 center = pose.position() + pose.forward() * (far + camera->nearClipPlane) * 0.5f;
    // The far corners are the farthest points from that centre. With near 1, far 13 and half sizes
    // 2 and 3, the centre lies at depth 7 and the radius is 7.
    const float3 corner = pose.position() + pose.forward() * far + pose.right() * half.x + pose.up() * half.y;
    cullingSphere = {center, Distance(center, corner)};
    camera->TryGetFrustumPlanes(planes);
}

} // namespace orrin::FrustumCullUtil
