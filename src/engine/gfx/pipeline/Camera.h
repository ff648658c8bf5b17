#pragma once

#include "engine/math/Color.h"
#include "engine/math/Frustum.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace orrin::engine {

class Camera;

/// What a base camera clears before it draws. An overlay camera always keeps the colour and clears the depth.
enum class ClearFlags { Skybox = 1, SolidColor, Depth, Nothing };

enum class CameraRenderType { Base, Overlay };

/// Whom a camera draws for. Only tools make the last two.
enum class CameraType { Game, SceneView, Preview };

/// How the pipeline treats the camera on the same object.
class PipelineCameraData : public Component {
public:
    static void Describe(TypeBuilder<PipelineCameraData>& type);

    /// An overlay camera draws only as part of a base camera's stack.
    CameraRenderType renderType = CameraRenderType::Base;
    /// Of a base camera: the overlay cameras that draw over it, in order. Disabled and destroyed ones are passed over.
    std::vector<Ref<Camera>> cameraStack;
    /// Lets the camera skip the intermediate colour target, which passes can read. It is read before the passes are
    /// set up.
    bool rendersIntoFrameBuffer = false;
};

/// A view of the scene along its object's forward axis; the object's scale is ignored. It fills the screen. Screen
/// points are pixels from the bottom left, viewport points run from 0 to 1. A disabled camera answers every query.
class Camera : public Component {
public:
    static constexpr std::string_view k_MainTag = "MainCamera";

    static void Describe(TypeBuilder<Camera>& type);

    /// The oldest camera, enabled or not, on an active object with the main tag. There may be none.
    static Ref<Camera> main();
    /// Every camera that has woken, enabled or not, oldest first. Empties `results` first.
    static void GetAll(std::vector<Ref<Camera>>& results);

    Ref<PipelineCameraData> pipelineData() const;

    /// Width over height: the screen's, until one is set.
    float aspect() const;
    void SetAspect(std::optional<float> aspect) { m_Aspect = aspect; }

    int2 pixelSize() const;
    /// The size at which it is drawn: `pixelSize` times the render scale.
    int2 scaledPixelSize() const;

    /// World to view space, in which the camera looks down -z.
    float4x4 viewMatrix() const;
    /// View to clip space, with depth from -1 to 1.
    float4x4 projectionMatrix() const;

    /// z is the depth in world units, negative behind the camera.
    float3 WorldToScreenPoint(float3 point) const;
    float3 WorldToViewportPoint(float3 point) const;
    float2 ScreenToViewportPoint(float2 point) const;
    /// With a unit direction. It starts at the camera's position, or on its plane when it is orthographic.
    Ray ScreenPointToRay(float2 point) const;

    /// Half the width and height that it sees at a depth.
    float2 HalfSizeAt(float depth) const;

    /// In world space. Leaves `planes` alone and answers false when the projection is degenerate.
    bool TryGetFrustumPlanes(FrustumPlanes& planes) const;

    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height.
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    ClearFlags clearFlags = ClearFlags::Skybox;
    /// Also what `Skybox` clears to when the render settings have no skybox.
    Color backgroundColor = k_Black;
    LayerMask cullingMask = Layers::k_All;
    CameraType cameraType = CameraType::Game;

private:
    void OnWake() override;
    void OnDestroying() override { m_Entry.Leave(); }

    bool HasValidProjection() const;

    std::optional<float> m_Aspect;
    ActiveList<Camera>::Entry m_Entry;
};

} // namespace orrin::engine
