#pragma once

namespace orrin::engine {

/// Cameras, lights, renderers and the pipeline asset.
void RegisterPipelineTypes();

} // namespace orrin::engine
