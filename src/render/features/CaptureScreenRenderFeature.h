#pragma once

#include "engine/gfx/pipeline/RenderPass.h"
#include "engine/gfx/pipeline/RenderPipeline.h"
#include "engine/gfx/shading/Shader.h"

namespace orrin {

/// Serves the requests of `CaptureScreenSetting` with a small, blurred copy of what a camera has drawn.
class CaptureScreenRenderFeature final : public RenderFeature {
public:
    static void Describe(TypeBuilder<CaptureScreenRenderFeature>& type);

    void Create() override;
    void AddRenderPasses(PassQueue& passes, RenderingData& renderingData) override;

    /// Its pass 0 copies; passes 1 and 2 are the halves of one blur.
    AssetRef<Shader> BlitShader;

private:
    std::shared_ptr<RenderPass> m_ScriptablePass;
};

} // namespace orrin
