#include "engine/host/EngineTypes.h"

#include "engine/scene/Transform.h"

namespace orrin::engine {

void RegisterEngineTypes() {
    TypeRegistry::Register<Transform>();
}

} // namespace orrin::engine
