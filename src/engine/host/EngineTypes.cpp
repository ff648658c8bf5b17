/*
 * Fills the type registry with the engine's own types: two directly, and the others through one
 * function for each area, so a type added to an area belongs in that area's function and not here.
 */
#include "engine/host/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioComponents.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/gfx/pipeline/PipelineTypes.h"
#include "engine/gfx/resources/ResourceTypes.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/splines/SplineContainer.h"
#include "engine/text/TextTypes.h"

namespace orrin::engine {

void RegisterEngineTypes() {
    TypeRegistry::Register<Transform, SplineContainer>();
    RegisterPipelineTypes();
    RegisterCanvasTypes();
    RegisterPhysicsTypes();
    RegisterAnimTypes();
    RegisterAudioTypes();
    RegisterTextTypes();
    RegisterResourceTypes();
}

} // namespace orrin::engine
