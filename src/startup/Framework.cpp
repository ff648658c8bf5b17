#include "startup/Framework.h"

#include "core/CoreTypes.h"
#include "engine/host/EngineTypes.h"

namespace orrin {

void RegisterFrameworkTypes() {
    engine::RegisterEngineTypes();
    RegisterCoreTypes();
}

} // namespace orrin
