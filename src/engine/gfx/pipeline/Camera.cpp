/*
 * Turns a camera's settings and its object's pose into matrices, point conversions, rays and
 * culling planes. The projection, viewport mapping, rays and planes take their extents from
 * HalfSizeAt, so they agree on what is in view. The matrices and planes are not cached: a query
 * reads the fields and the transform afresh. Waking enters the camera in the active list, which
 * the static lookups search, and starts the pipeline.
 */
#include "engine/gfx/pipeline/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/app/Application.h"
#include "engine/gfx/pipeline/RenderPipeline.h"
#include "engine/gfx/pipeline/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void PipelineCameraData::Describe(TypeBuilder<PipelineCameraData>& type) {
    type.Field("renderType", &PipelineCameraData::renderType)
        .Field("cameraStack", &PipelineCameraData::cameraStack)
        .Field("rendersIntoFrameBuffer", &PipelineCameraData::rendersIntoFrameBuffer);
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Require<PipelineCameraData>()
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask);
}

void Camera::OnWake() {
    // Joined on waking and left only on destruction, so disabling a camera does not take it out of
    // the lookups.
    m_Entry.Join(*this);
    RenderPipeline::Start();
}

Ref<Camera> Camera::main() {
    Camera* oldest = nullptr;
    for (Camera* camera : ActiveList<Camera>::members()) {
        const SceneObject& object = *camera->sceneObject();
        if (object.activeInHierarchy() && object.tag == k_MainTag &&
            (!oldest || camera->instanceId() < oldest->instanceId())) {
            oldest = camera;
        }
    }
    return oldest;
}

void Camera::GetAll(std::vector<Ref<Camera>>& results) {
    results.assign(ActiveList<Camera>::members().begin(), ActiveList<Camera>::members().end());
    std::sort(results.begin(), results.end(), [](auto a, auto b) { return a.instanceId() < b.instanceId(); });
}

Ref<PipelineCameraData> Camera::pipelineData() const {
    // Adds the component when the object has none, so even this const query can change the object.
    return sceneObject()->GetOrAddComponent<PipelineCameraData>();
}

float Camera::aspect() const {
    const float2 size(pixelSize());
    // Divided as floats: 1920 by 1080 gives about 1.78, where integers would give 1.
    return m_Aspect.value_or(size.x / size.y);
}

int2 Camera::pixelSize() const {
    return {Screen::width(), Screen::height()};
}

int2 Camera::scaledPixelSize() const {
    const float2 size = float2(pixelSize()) * PipelineValues::current().renderScale;
    // At least one pixel each way, so a tiny render scale cannot ask for an empty target.
    return Max(int2(ToInt(size.x), ToInt(size.y)), int2(1));
}

float2 Camera::HalfSizeAt(float depth) const {
    // An orthographic size ignores the depth. In perspective, 60 degrees at depth 1 gives a half
    // height of tan 30°, about 0.577. A negative depth gives negative sizes.
    const float halfHeight = orthographic ? orthographicSize : depth * std::tan(fieldOfView * k_DegToRad / 2);
    return {halfHeight * aspect(), halfHeight};
}

float4x4 Camera::viewMatrix() const {
    const Transform& pose = *transform();
    // A rotation with a mirrored z is orthogonal, so its transpose is its inverse. That holds only
    // without translation, which is why the position is carried through the axes separately. An
    // unrotated camera at z = -10 puts the world origin at view z = -10, ahead of it.
    const float4x4 axes = glm::transpose(TRS(float3(0), pose.rotation(), float3(1, 1, -1)));
    return {axes[0], axes[1], axes[2], float4(-TransformVector(axes, pose.position()), 1)};
}

float4x4 Camera::projectionMatrix() const {
    const float2 half = HalfSizeAt(nearClipPlane);
    return orthographic ? glm::orthoRH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                        : glm::frustumRH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

float3 Camera::WorldToViewportPoint(float3 point) const {
    const Transform& pose = *transform();
    const float3 local = Inverse(pose.rotation()) * (point - pose.position());
    // In perspective the half size is zero at this depth, and the division below would not be
    // finite.
    if (!orthographic && local.z == 0) {
        return float3(0);
    }
    // With a 90 degree view and an aspect of 1, a local point (1, 0, 2) has a half size of 2 and
    // lands at x = 1 / 2 * 0.5 + 0.5 = 0.75.
    return {float2(local) / HalfSizeAt(local.z) * 0.5f + 0.5f, local.z};
}

float3 Camera::WorldToScreenPoint(float3 point) const {
    return WorldToViewportPoint(point) * float3(pixelSize(), 1);
}

float2 Camera::ScreenToViewportPoint(float2 point) const {
    return point / float2(pixelSize());
}

Ray Camera::ScreenPointToRay(float2 point) const {
    const Transform& pose = *transform();
    // Maps 0..1 to -1..1, then to an offset on the plane one unit ahead. The centre of the screen
    // gives zero, hence a ray straight ahead.
    const float2 offset = (ScreenToViewportPoint(point) * 2.0f - 1.0f) * HalfSizeAt(1);
    if (orthographic) {
        return {pose.position() + pose.rotation() * float3(offset, 0), pose.forward()};
    }
    return {pose.position(), Normalize(pose.rotation() * float3(offset, 1))};
}

bool Camera::HasValidProjection() const {
    constexpr float k_WidestView = 180;
    const float2 half = HalfSizeAt(nearClipPlane);
    // Comparisons with NaN are false, so NaN sizes fail here too. The field of view needs its own
    // limit: 400 degrees would pass the size test, as tan 200° is positive.
    return half.x > 0 && half.y > 0 && farClipPlane > nearClipPlane &&
           std::isfinite(half.x + farClipPlane - nearClipPlane) &&
           (orthographic || (nearClipPlane > 0 && fieldOfView < k_WidestView));
}

bool Camera::TryGetFrustumPlanes(FrustumPlanes& planes) const {
    if (!HasValidProjection()) {
        return false;
    }
    // From the camera's own axes: taken from the matrices, the far plane would lose most of its precision.
    const Transform& pose = *transform();
    const auto through = [&](float3 point, float3 normal) {
        return Plane::Through(pose.position() + pose.rotation() * point, pose.rotation() * normal);
    };
    // In perspective the sides start at a point and widen by the slope per unit of depth; in an
    // orthographic view the slope is zero and the sides stay parallel. The normals point inwards:
    // with a slope of 1 the left one is (1, 0, 1), and (-2, 0, 2) lies exactly on that plane.
    const float2 start = HalfSizeAt(0);
    const float2 slope = HalfSizeAt(1) - start;
    planes = {through({-start.x, 0, 0}, {1, 0, slope.x}), through({start.x, 0, 0}, {-1, 0, slope.x}),
              through({0, -start.y, 0}, {0, 1, slope.y}), through({0, start.y, 0}, {0, -1, slope.y}),
              through({0, 0, nearClipPlane}, k_Forward),  through({0, 0, farClipPlane}, -k_Forward)};
    return true;
}

} // namespace orrin::engine
