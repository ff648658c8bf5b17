/*
 * Registers the camera, its pipeline data, the light, the pipeline asset, the renderers with their
 * companion components and the particle system in one call, so that a caller needs none of their
 * headers.
 */
#include "engine/gfx/pipeline/PipelineTypes.h"

#include "engine/gfx/particles/ParticleSystem.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/gfx/pipeline/Light.h"
#include "engine/gfx/pipeline/RenderPipeline.h"
#include "engine/gfx/renderers/LineRenderer.h"
#include "engine/gfx/renderers/MeshRenderer.h"
#include "engine/gfx/renderers/SpriteRenderer.h"

namespace orrin::engine {

void RegisterPipelineTypes() {
    TypeRegistry::Register<Camera, PipelineCameraData, Light, PipelineAsset>();
    TypeRegistry::Register<MeshFilter, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, SpriteMask, LineRenderer>();
    TypeRegistry::Register<ParticleSystem>();
}

} // namespace orrin::engine
