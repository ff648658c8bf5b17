#include "engine/gfx/pipeline/PipelineTypes.h"

#include "engine/gfx/pipeline/Camera.h"
#include "engine/gfx/pipeline/Light.h"

namespace orrin::engine {

void RegisterPipelineTypes() {
    TypeRegistry::Register<Camera, PipelineCameraData, Light>();
}

} // namespace orrin::engine
