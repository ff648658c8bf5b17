/*
 * Draws the whole frame in the frame loop's draw step: the base cameras with their overlays, then
 * the overlay signal on the screen. For a camera it picks and prepares a target, culls, lets the
 * features enqueue passes, and runs those passes in between the opaque and transparent queues. The
 * context, the pass queue and the scaled target are shared by the cameras, which therefore draw
 * strictly one after another. m_Picture names the target that holds the frame's image, so that the
 * image is copied only when drawing moves to a different target.
 */
#include "engine/gfx/pipeline/RenderPipeline.h"

#include "engine/base/app/Application.h"
#include "engine/base/app/FrameStep.h"
#include "engine/gfx/pipeline/RenderPass.h"
#include "engine/gfx/pipeline/RenderSettings.h"
#include "engine/gfx/pipeline/SceneUniforms.h"
#include "engine/gfx/resources/Drawing.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

constexpr DrawFilter k_OpaqueQueues{.maxQueue = RenderQueue::k_LastOpaque};
// Starts one past the opaque range, so that no item is drawn under both filters.
constexpr DrawFilter k_TransparentQueues{.minQueue = RenderQueue::k_LastOpaque + 1};

bool IsDrawnAs(Ref<Camera> camera, CameraRenderType type) {
    return camera && camera->isActiveAndEnabled() && camera->pipelineData()->renderType == type;
}

/// From -1 to 1, seen from within.
AssetRef<Mesh> MakeSkyCube() {
    const AssetRef<Mesh> cube = MakeAsset<Mesh>();
    // Bit 0 of a corner's index picks x, bit 1 y and bit 2 z: corner 5 is (1, -1, 1).
    cube->SetPositions(std::vector<float3>{
        {-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}});
    cube->SetTriangles(std::vector<uint32_t>{4, 6, 7, 7, 5, 4, 1, 3, 2, 2, 0, 1, 5, 7, 3, 3, 1, 5,
                                             0, 2, 6, 6, 4, 0, 6, 2, 3, 3, 7, 6, 0, 4, 5, 5, 1, 0});
    return cube;
}

class Pipeline {
public:
    static Pipeline& Instance() {
        static Immortal<Pipeline> pipeline;
        return *pipeline;
    }

    Pipeline() {
        OnFrameStep(FrameStep::Draw).Add([this] { DrawFrame(); });
        Application::onShutdown().Add([this] { SetAsset(nullptr); });
    }

    const AssetRef<PipelineAsset>& asset() const { return m_Asset; }

    void SetAsset(AssetRef<PipelineAsset> asset) {
        // The old features are disposed of while m_Features still lists them. The new ones are
        // created last, when the asset and its render scale are in place, so Create can read both.
        ForEachFeature([](RenderFeature& feature) { feature.Dispose(); });
        m_Asset = std::move(asset);
        m_Features = m_Asset ? m_Asset->features : decltype(m_Features)();
        PipelineValues::current().renderScale = m_Asset ? m_Asset->renderScale : 1;
        ForEachFeature([](RenderFeature& feature) { feature.Create(); });
    }

    Signal<> onOverlay;

private:
    template <class Call>
    void ForEachFeature(Call call) {
        for (size_t i = 0; i < m_Features.size(); ++i) {
            // The loop goes by index and holds its own reference, so a feature may set another
            // asset during its call without breaking the loop or being destroyed midway. Empty
            // entries are skipped.
            if (const AssetRef<RenderFeature> feature = m_Features[i]) {
                RunGuarded([&] { call(*feature); }, feature.get());
            }
        }
    }

    void DrawFrame() {
        // Forgets the last frame's image, which MovePictureTo would otherwise copy into this one.
        m_Picture = nullptr;
        Camera::GetAll(m_Cameras);
        for (const Ref<Camera> camera : m_Cameras) {
            // Tested when a camera's turn comes, since callbacks that run for an earlier camera
            // can disable a later one.
            if (IsDrawnAs(camera, CameraRenderType::Base)) {
                DrawStack(camera);
            }
        }
        // Copies the image over if the last camera drew into the scaled target, and leaves a black
        // screen if no camera drew. Either way the screen is the target for the listeners.
        MovePictureTo(RenderTexture::OfScreen());
        if (!onOverlay.empty()) {
            // Only the depth goes, so listeners draw over the picture without being hidden by the
            // scene.
            Drawing::Clear(std::nullopt, true);
            onOverlay.EmitGuarded();
        }
    }

    void DrawStack(Ref<Camera> base) {
        // A copy, so that a change to the stack while its cameras draw does not disturb the loop
        // below.
        m_Overlays = base->pipelineData()->cameraStack;
        RunGuarded([&] { DrawCamera(*base); }, base.object());
        for (const Ref<Camera> overlay : m_Overlays) {
            if (IsDrawnAs(overlay, CameraRenderType::Overlay)) {
                RunGuarded([&] { DrawCamera(*overlay); }, overlay.object());
            }
        }
    }

    void DrawCamera(Camera& camera) {
        CullingView view{camera, {}, camera.cullingMask};
        // A camera without usable planes is left out before any target is touched, so m_Picture
        // still names the image of the earlier cameras.
        if (!camera.TryGetFrustumPlanes(view.planes)) {
            return;
        }
        RenderingData data{DescribeCamera(camera)};
        BeginCamera(camera, data.cameraData);
        m_Context.Cull(view);
        ForEachFeature([&](RenderFeature& feature) { feature.AddRenderPasses(m_Passes, data); });
        m_Passes.SetUp(data);
        // Guarded here so that CleanUp is reached when drawing the queues throws; the next camera
        // would otherwise inherit these passes and the position in them.
        RunGuarded([&] { DrawPassesAndQueues(data); });
        m_Passes.CleanUp();
    }

    void DrawPassesAndQueues(RenderingData& data) {
        // The cuts are at 300 and 500: a pass at 299 runs before the opaque queues, one at 300 or
        // 499 between the two, and one at 500 after the transparent ones. Each slice ends by
        // setting the camera's target, which the DrawRenderers call after it relies on.
        m_Passes.ExecuteThrough(RenderPassEvent::k_AfterOpaques - 1, m_Context, data);
        m_Context.DrawRenderers(StandardPassTags(), data.cameraData.defaultOpaqueSorting, k_OpaqueQueues);
        m_Passes.ExecuteThrough(RenderPassEvent::k_AfterTransparents - 1, m_Context, data);
        m_Context.DrawRenderers(StandardPassTags(), Sorting::Transparent, k_TransparentQueues);
        m_Passes.ExecuteThrough(INT32_MAX, m_Context, data);
    }

    CameraData DescribeCamera(Camera& camera) {
        const PipelineCameraData& options = *camera.pipelineData();
        const bool isDirect = options.rendersIntoFrameBuffer;
        const AssetRef<RenderTexture> target = TargetOfSize(isDirect ? camera.pixelSize() : camera.scaledPixelSize());
        return {.camera = &camera,
                .renderType = options.renderType,
                .cameraType = camera.cameraType,
                .rendersIntoFrameBuffer = isDirect,
                .renderScale = isDirect ? 1 : PipelineValues::current().renderScale,
                .targetDescriptor = target->descriptor(),
                .colorTarget = target};
    }

    /// Passes can read the screen's texture too, so only another size calls for a target in between.
    AssetRef<RenderTexture> TargetOfSize(int2 size) {
        const AssetRef<RenderTexture>& screen = RenderTexture::OfScreen();
        if (size == screen->size()) {
            return screen;
        }
        // Everything but the size is taken from the screen, so the two targets match in the rest
        // of their descriptors.
        RenderTextureDescriptor descriptor = screen->descriptor();
        descriptor.width = size.x;
        descriptor.height = size.y;
        if (!m_ScaledTarget) {
            m_ScaledTarget = MakeAsset<RenderTexture>(descriptor);
        }
        m_ScaledTarget->SetDescriptor(descriptor);
        return m_ScaledTarget;
    }

    void BeginCamera(const Camera& camera, const CameraData& data) {
        // An overlay camera keeps the picture beneath it whatever its own flags say, and starts
        // with fresh depth.
        const ClearFlags flags = data.renderType == CameraRenderType::Overlay ? ClearFlags::Depth : camera.clearFlags;
        if (flags == ClearFlags::Skybox || flags == ClearFlags::SolidColor) {
            // Both of these flags cover the whole target, so the earlier image is not copied
            // first. Without a skybox material the background colour is what remains.
            m_Picture = data.colorTarget;
            Drawing::SetTarget(*m_Picture);
            Drawing::Clear(camera.backgroundColor, true);
        } else {
            MovePictureTo(data.colorTarget);
        }
        // The uniforms and the view are set before the sky is drawn, because that draw already
        // uses them.
        SceneUniforms::Publish(data.targetDescriptor.width, data.targetDescriptor.height);
        Drawing::SetViewProjection(camera.viewMatrix(), camera.projectionMatrix());
        if (flags == ClearFlags::Depth) {
            Drawing::Clear(std::nullopt, true);
        } else if (flags == ClearFlags::Skybox && RenderSettings::current().skybox) {
            DrawSkybox(camera, *RenderSettings::current().skybox);
        }
    }

    void DrawSkybox(const Camera& camera, const Material& sky) {
        if (!m_SkyCube) {
            m_SkyCube = MakeSkyCube();
        }
        // At half the far distance even the corners are within it.
        const float3 scale(camera.farClipPlane / 2);
        // With the far plane at 1000 the scale is 500, and a corner lies 500 * sqrt(3), about 866,
        // from the camera.
        Drawing::Draw(*m_SkyCube, sky, {.objectToWorld = TRS(camera.transform()->position(), {}, scale)});
        // Drops any depth the cube has written, so that objects farther away than its faces are
        // not hidden by it.
        Drawing::Clear(std::nullopt, true);
    }

    /// Goes on in `target`, with the colour of what this frame has drawn so far; that is black at first.
    void MovePictureTo(const AssetRef<RenderTexture>& target) {
        Drawing::SetTarget(*target);
        // If the image is already here nothing is cleared, and an overlay camera draws straight on
        // top of it.
        if (m_Picture != target) {
            Drawing::Clear(k_Black, true);
            if (m_Picture) {
                Drawing::Blit(m_Picture, *target);
            }
            m_Picture = target;
        }
    }

    AssetRef<PipelineAsset> m_Asset;
    std::vector<AssetRef<RenderFeature>> m_Features;
    std::vector<Ref<Camera>> m_Cameras;
    std::vector<Ref<Camera>> m_Overlays;
    RenderContext m_Context;
    PassQueue m_Passes;
    /// The target that was last drawn into in this frame.
    AssetRef<RenderTexture> m_Picture;
    AssetRef<RenderTexture> m_ScaledTarget;
    AssetRef<Mesh> m_SkyCube;
};

} // namespace

void PipelineAsset::Describe(TypeBuilder<PipelineAsset>& type) {
    type.Field("renderScale", &PipelineAsset::renderScale).Field("features", &PipelineAsset::features);
}

void RenderPipeline::Start() {
    Pipeline::Instance();
}

const AssetRef<PipelineAsset>& RenderPipeline::asset() {
    return Pipeline::Instance().asset();
}

void RenderPipeline::SetAsset(AssetRef<PipelineAsset> asset) {
    Pipeline::Instance().SetAsset(std::move(asset));
}

Signal<>& RenderPipeline::onOverlay() {
    return Pipeline::Instance().onOverlay;
}

} // namespace orrin::engine
