#pragma once

#include "engine/gfx/pipeline/RenderPipeline.h"

namespace orrin {

/// The pipeline asset that the framework's drawing needs: its five features, with the HUD's function before the
/// transparent queues and after post-processing. It is made in code because the first frames come before any content.
AssetRef<PipelineAsset> MakeDefaultPipeline();

} // namespace orrin
