#pragma once

#include "engine/gfx/pipeline/RenderPass.h"
#include "engine/gfx/pipeline/RenderPipeline.h"

namespace orrin {

/// Draws the "Outline" pass of every shader that has one, as `OutlineRenderFeatureSetting` says.
class OutlineRenderFeature final : public RenderFeature {
public:
    void Create() override;
    void AddRenderPasses(PassQueue& passes, RenderingData& renderingData) override;

private:
    std::shared_ptr<RenderPass> m_ScriptablePass;
};

} // namespace orrin
