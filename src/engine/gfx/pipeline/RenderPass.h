#pragma once

#include <memory>

#include "engine/gfx/pipeline/Camera.h"
#include "engine/gfx/pipeline/CommandBuffer.h"
#include "engine/gfx/pipeline/RenderContext.h"

namespace orrin::engine {

/// The points of a camera's frame at which a pass can run. Any number between them will do too.
namespace RenderPassEvent {
inline constexpr int k_BeforeOpaques = 250;
inline constexpr int k_AfterOpaques = 300;
inline constexpr int k_BeforeTransparents = 450;
inline constexpr int k_AfterTransparents = 500;
inline constexpr int k_AfterPostProcessing = 600;
} // namespace RenderPassEvent

/// The camera that is being drawn, as it was before its passes were set up.
struct CameraData {
    Ref<Camera> camera;
    CameraRenderType renderType = CameraRenderType::Base;
    CameraType cameraType = CameraType::Game;
    bool rendersIntoFrameBuffer = false;
    /// 1 for a camera that renders into the frame buffer.
    float renderScale = 1;
    RenderTextureDescriptor targetDescriptor;
    /// Holds what has been drawn so far, by the earlier cameras of the stack too. It can be the source of a blit.
    AssetRef<RenderTexture> colorTarget;
    Sorting defaultOpaqueSorting = Sorting::Opaque;
};

struct RenderingData {
    CameraData cameraData;
};

/// A step that a feature adds to a camera's frame. All of a camera's passes are set up, then run in the order of their
/// events, then cleaned up. What one of the three throws goes to the console, and the frame goes on.
class RenderPass : NonCopyable {
public:
    explicit RenderPass(int event) : renderPassEvent(event) {}
    virtual ~RenderPass() = default;

    /// `commands` is executed once every pass has been set up.
    virtual void OnCameraSetup(CommandBuffer& /*commands*/, RenderingData& /*renderingData*/) {}
    virtual void Execute(RenderContext& context, RenderingData& renderingData) = 0;
    virtual void OnCameraCleanup() {}

    /// Passes of the same event run in the order they were enqueued.
    int renderPassEvent;

protected:
    /// For `OnCameraSetup`, and for that camera only. Otherwise a pass draws into the camera's target as it is.
    void ConfigureTarget(AssetRef<RenderTexture> target) { m_Target = std::move(target); }
    void ConfigureClear(std::optional<Color> color, bool clearsDepth = false) {
        m_ClearColor = color;
        m_ClearsDepth = clearsDepth;
    }

private:
    friend class PassQueue;

    AssetRef<RenderTexture> m_Target;
    std::optional<Color> m_ClearColor;
    bool m_ClearsDepth = false;
};

/// The passes of one camera. Features only enqueue; the rest is for the pipeline.
class PassQueue {
public:
    /// Throws for none.
    void Enqueue(std::shared_ptr<RenderPass> pass);

    void SetUp(RenderingData& renderingData);
    /// Runs those that have not yet run and whose event is at most `lastEvent`. It leaves the camera's target set.
    void ExecuteThrough(int lastEvent, RenderContext& context, RenderingData& renderingData);
    /// Empties the queue.
    void CleanUp();

private:
    std::vector<std::shared_ptr<RenderPass>> m_Passes;
    size_t m_Next = 0;
};

} // namespace orrin::engine
