/*
 * Draws the terrain, and then the shadows projected on it, into a texture that the setting owns.
 * OnCameraSetup decides for the camera, binds the texture as target and publishes it to the
 * shaders. Execute fills it before the opaque queues are drawn. One pass object serves all
 * cameras, so its flag holds from setup to cleanup of a single camera.
 */
#include "render/features/TerrainShadowPreRender.h"

#include "core/util/LayerUtil.h"
#include "render/StaticShaderID.h"
#include "render/features/WorldDrawFilter.h"

namespace orrin {
namespace {

// The world's queues, but without the layers in the mask: inverting a mask of binary 0100 keeps
// all bits except that one.
constexpr DrawFilter k_ShadowFilter{k_WorldDrawFilter.minQueue, k_WorldDrawFilter.maxQueue,
                                    ~LayerUtil::LayerMask_ShadowDisable};

// Asked for at each use, because Release may have destroyed the former setting. CreateSetting
// makes this class for this kind, so the cast does not give null.
TerrainShadowPreRenderSetting& Setting() {
    return *RenderFeatureSettings::GetOrCreateFeatureSetting<TerrainShadowPreRenderSetting>(
        RenderFeatureType::TerrainAndShadowPreRender);
}

class TerrainPreTexRenderPass final : public RenderPass {
public:
    TerrainPreTexRenderPass() : RenderPass(RenderPassEvent::k_BeforeOpaques) {}

    void OnCameraSetup(CommandBuffer& commands, RenderingData& renderingData) override {
        TerrainShadowPreRenderSetting& setting = Setting();
        m_RenderEnable = setting.IsEnable(renderingData.cameraData);
        // Stays empty for a camera that is turned down. That camera then publishes no texture and
        // a shadow state of 0, instead of going on with what the camera before it left in the
        // globals.
        AssetRef<RenderTexture> target;
        if (m_RenderEnable) {
            target = setting.RefreshRenderTarget(renderingData);
            ConfigureTarget(target);
            ConfigureClear(k_Clear);
        }
        commands.SetGlobalTexture(StaticShaderID::ID_TerrainAndShadowTexture, target);
        commands.SetGlobalFloat(StaticShaderID::ID_CustomShadowOpenState,
                                m_RenderEnable && setting.ShadowEnabled ? 1 : 0);
    }

    void Execute(RenderContext& context, RenderingData& renderingData) override {
        if (!m_RenderEnable) {
            return;
        }
        const ProfilingScope profiling(context, terrainProfiler);
        const Sorting sorting = renderingData.cameraData.defaultOpaqueSorting;
        context.DrawRenderers(m_TerrainTagIdList, sorting, k_WorldDrawFilter);
        // Shadows go second, into the target that already holds the terrain. With shadows off, the
        // projector's globals are not written and keep their last values.
        if (Setting().ShadowEnabled) {
            context.DrawRenderers(m_ShadowTagIdList, sorting, k_ShadowFilter);
            PublishProjector(context);
        }
    }

    void OnCameraCleanup() override { m_RenderEnable = false; }

private:
    /// After the draws, so it is the next frame's shadows that get these.
    static void PublishProjector(RenderContext& context) {
        const CommandBuffer::Pooled commands = CommandBuffer::Get("TerrainShadowPreRender");
        commands->SetGlobalColor(StaticShaderID::ID_ShadowProjectorColor, Setting().ShadowProjectorColor);
        commands->SetGlobalVector(StaticShaderID::ID_ShadowProjectorDir, Setting().ShadowProjectorDir);
        context.ExecuteCommandBuffer(*commands);
    }

    static inline const PropertyId terrainProfiler{"TerrainShadowPreRender"};
    const std::vector<PropertyId> m_TerrainTagIdList{"TerrainPreRender"};
    const std::vector<PropertyId> m_ShadowTagIdList{"ShadowProjector"};
    bool m_RenderEnable = false;
};

} // namespace

void TerrainShadowPreRender::Create() {
    // Keeps the existing pass when Create is called again.
    if (!m_ScriptablePass) {
        m_ScriptablePass = std::make_shared<TerrainPreTexRenderPass>();
    }
}

void TerrainShadowPreRender::AddRenderPasses(PassQueue& passes, RenderingData&) {
    passes.Enqueue(m_ScriptablePass);
}

void TerrainShadowPreRender::Dispose() {
    // The move leaves the member null, so a second Dispose does nothing and SceneViewSetting can
    // make a new setting afterwards.
    if (const auto setting = std::move(m_SceneViewSetting)) {
        setting->Release();
    }
}

// Made on first request; the reference is good until Dispose. The pass does not read this setting
// but the registered one.
TerrainShadowPreRenderSetting& TerrainShadowPreRender::SceneViewSetting() {
    if (!m_SceneViewSetting) {
        m_SceneViewSetting = std::make_unique<TerrainShadowPreRenderSetting>();
    }
    return *m_SceneViewSetting;
}

} // namespace orrin
