/*
 * Assembles the pipeline asset in code, filling in the two features that need data before the list
 * of features is set.
 */
#include "render/features/DefaultPipeline.h"

#include "render/features/CaptureScreenRenderFeature.h"
#include "render/features/CustomFunctionRenderFeature.h"
#include "render/features/CustomObjectRender.h"
#include "render/features/OutlineRenderFeature.h"
#include "render/features/TerrainShadowPreRender.h"

namespace orrin {

AssetRef<PipelineAsset> MakeDefaultPipeline() {
    // One callback registered as "HUDRender" serves both entries and can tell the two calls apart
    // by the pass event it is given.
    const auto functions = MakeAsset<CustomFunctionRenderFeature>();
    functions->m_RenderFunctions = {{"HUDRender", RenderPassEvent::k_BeforeTransparents},
                                    {"HUDRender", RenderPassEvent::k_AfterPostProcessing}};
    const auto capture = MakeAsset<CaptureScreenRenderFeature>();
    // The name is resolved while the pipeline is made, not when a capture runs.
    capture->BlitShader = Shader::Find("Hidden/CaptureBlit");

    const auto pipeline = MakeAsset<PipelineAsset>();
    // The capture comes last, so that it holds the HUD.
    pipeline->features = {MakeAsset<TerrainShadowPreRender>(), MakeAsset<OutlineRenderFeature>(),
                          MakeAsset<CustomObjectRender>(), functions, capture};
    return pipeline;
}

} // namespace orrin
