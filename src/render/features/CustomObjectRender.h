#pragma once

#include "engine/gfx/pipeline/RenderPass.h"
#include "engine/gfx/pipeline/RenderPipeline.h"
#include "engine/gfx/shading/ShaderFile.h"

namespace orrin {

enum class RenderQueueType : int32_t { Opaque, Transparent };

struct RenderQueueSetting {
    static void Describe(TypeBuilder<RenderQueueSetting>& type);

    int value() const { return queue + offset; }

    int queue = 0;
    int offset = 0;
};

struct CustomObjectRenderSettings {
    static void Describe(TypeBuilder<CustomObjectRenderSettings>& type);

    /// Only chooses the sorting.
    RenderQueueType renderQueueType = RenderQueueType::Opaque;
    int Event = RenderPassEvent::k_BeforeTransparents;
    engine::LayerMask LayerMask = 0;
    /// None means the standard passes.
    std::vector<std::string> PassNames;
    RenderQueueSetting RenderQueueMin{RenderQueue::k_Opaque};
    RenderQueueSetting RenderQueueMax{RenderQueue::k_Transparent};
};

/// Draws chosen shader passes of the renderers in chosen layers and queues, for every base camera.
class CustomObjectRender final : public RenderFeature {
public:
    static void Describe(TypeBuilder<CustomObjectRender>& type);

    void Create() override;
    void AddRenderPasses(PassQueue& passes, RenderingData& renderingData) override;

    CustomObjectRenderSettings settings;

private:
    std::shared_ptr<RenderPass> m_ScriptablePass;
};

} // namespace orrin
