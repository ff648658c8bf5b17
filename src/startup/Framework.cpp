#include "startup/Framework.h"

#include "core/CoreTypes.h"
#include "engine/host/EngineTypes.h"
#include "sim/SimTypes.h"

namespace orrin {

void RegisterFrameworkTypes() {
    engine::RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterSimTypes();
}

} // namespace orrin
