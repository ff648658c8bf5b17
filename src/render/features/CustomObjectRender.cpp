/*
 * Draws a configurable set of renderers in a single pass. Create copies the settings into a new
 * pass, AddRenderPasses queues it, and Execute draws with the copied values. A change to the
 * settings therefore shows only after Create has run again.
 */
#include "render/features/CustomObjectRender.h"

#include "engine/scene/types/Describe.h"

namespace orrin {
namespace {

class CustomRenderObjectPass final : public RenderPass {
public:
    // The queue bounds become plain numbers here: a queue of 2000 with an offset of 50 gives a
    // bound of 2050.
    explicit CustomRenderObjectPass(const CustomObjectRenderSettings& settings)
        : RenderPass(settings.Event),
          m_RenderQueueType(settings.renderQueueType),
          m_FilteringSettings{settings.RenderQueueMin.value(), settings.RenderQueueMax.value(), settings.LayerMask},
          m_ShaderTagIdList(settings.PassNames.begin(), settings.PassNames.end()) {}

    void Execute(RenderContext& context, RenderingData& renderingData) override {
        const CameraData& camera = renderingData.cameraData;
        // The pass is queued without a look at the camera, so overlays are turned away here.
        if (camera.renderType == CameraRenderType::Overlay) {
            return;
        }
        const ProfilingScope profiling(context, m_Profiler);
        // The type does not touch the filter: Transparent with the default bounds still draws the
        // opaque queues, only in the transparent order.
        const bool isTransparent = m_RenderQueueType == RenderQueueType::Transparent;
        context.DrawRenderers(m_ShaderTagIdList.empty() ? StandardPassTags() : m_ShaderTagIdList,
                              isTransparent ? Sorting::Transparent : camera.defaultOpaqueSorting, m_FilteringSettings);
    }

private:
    const PropertyId m_Profiler{"CustomRenderObjectPass"};
    RenderQueueType m_RenderQueueType;
    DrawFilter m_FilteringSettings;
    std::vector<PropertyId> m_ShaderTagIdList;
};

} // namespace

void RenderQueueSetting::Describe(TypeBuilder<RenderQueueSetting>& type) {
    type.Field("queue", &RenderQueueSetting::queue).Field("offset", &RenderQueueSetting::offset);
}

void CustomObjectRenderSettings::Describe(TypeBuilder<CustomObjectRenderSettings>& type) {
    type.Field("renderQueueType", &CustomObjectRenderSettings::renderQueueType)
        .Field("Event", &CustomObjectRenderSettings::Event)
        .Field("LayerMask", &CustomObjectRenderSettings::LayerMask)
        .Field("PassNames", &CustomObjectRenderSettings::PassNames)
        .Field("RenderQueueMin", &CustomObjectRenderSettings::RenderQueueMin)
        .Field("RenderQueueMax", &CustomObjectRenderSettings::RenderQueueMax);
}

void CustomObjectRender::Describe(TypeBuilder<CustomObjectRender>& type) {
    type.Field("settings", &CustomObjectRender::settings);
}

// There is no check for an existing pass, since replacing it is what brings in changed settings.
void CustomObjectRender::Create() {
    m_ScriptablePass = std::make_shared<CustomRenderObjectPass>(settings);
}

void CustomObjectRender::AddRenderPasses(PassQueue& passes, RenderingData&) {
    passes.Enqueue(m_ScriptablePass);
}

} // namespace orrin
