#pragma once

#include "engine/gfx/pipeline/RenderPass.h"
#include "engine/gfx/pipeline/RenderPipeline.h"
#include "render/features/TerrainShadowPreRenderSetting.h"

namespace orrin {

/// Draws the passes "TerrainPreRender" and "ShadowProjector" into a texture of the screen's size before anything else,
/// for the shaders of the ground to sample.
class TerrainShadowPreRender final : public RenderFeature {
public:
    void Create() override;
    void AddRenderPasses(PassQueue& passes, RenderingData& renderingData) override;
    void Dispose() override;

    /// A setting of its own, for the view of a tool.
    TerrainShadowPreRenderSetting& SceneViewSetting();

private:
    std::shared_ptr<RenderPass> m_ScriptablePass;
    std::unique_ptr<TerrainShadowPreRenderSetting> m_SceneViewSetting;
};

} // namespace orrin
