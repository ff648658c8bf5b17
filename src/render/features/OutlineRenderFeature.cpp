/*
 * Draws outlines in one pass object that serves all cameras in turn. OnCameraSetup decides whether
 * the current camera gets them and publishes the colour and range, Execute draws on that decision,
 * and OnCameraCleanup withdraws it. The flag between them is thus valid for one camera only.
 */
#include "render/features/OutlineRenderFeature.h"

#include "render/StaticShaderID.h"
#include "render/features/OutlineRenderFeatureSetting.h"
#include "render/features/WorldDrawFilter.h"

namespace orrin {
namespace {

class OutlineRenderRenderPass final : public RenderPass {
public:
    OutlineRenderRenderPass() : RenderPass(RenderPassEvent::k_BeforeTransparents) {}

    void OnCameraSetup(CommandBuffer& commands, RenderingData& renderingData) override {
        // The setting is created if need be, and its default range of 0 keeps outlines off until
        // game code raises it.
        const auto& setting =
            *RenderFeatureSettings::GetOrCreateFeatureSetting<OutlineRenderFeatureSetting>(RenderFeatureType::Outline);
        m_RenderEnable = setting.IsEnable(renderingData.cameraData);
        commands.SetGlobalColor(StaticShaderID::ID_OutlineColor, setting.OutlineColor);
        // Globals outlast a camera. With a range of 2, the main camera publishes 2 and an overlay
        // after it publishes 0, so it does not inherit the width.
        commands.SetGlobalFloat(StaticShaderID::ID_OutlineRange, m_RenderEnable ? setting.OutlineRange : 0);
    }

    void Execute(RenderContext& context, RenderingData& renderingData) override {
        if (m_RenderEnable) {
            const ProfilingScope profiling(context, profiler);
            context.DrawRenderers(m_ShaderTagIdList, renderingData.cameraData.defaultOpaqueSorting, k_WorldDrawFilter);
        }
    }

    void OnCameraCleanup() override { m_RenderEnable = false; }

private:
    const std::vector<PropertyId> m_ShaderTagIdList{"Outline"};
    const PropertyId profiler{"OutlineRender"};
    bool m_RenderEnable = false;
};

} // namespace

void OutlineRenderFeature::Create() {
    if (!m_ScriptablePass) {
        m_ScriptablePass = std::make_shared<OutlineRenderRenderPass>();
    }
}

void OutlineRenderFeature::AddRenderPasses(PassQueue& passes, RenderingData&) {
    passes.Enqueue(m_ScriptablePass);
}

} // namespace orrin
