#include "core/CoreTypes.h"

#include "core/app/Main.h"

namespace orrin {

void RegisterCoreTypes() {
    TypeRegistry::Register<Main>();
}

} // namespace orrin
