#include "startup/Framework.h"

#include "core/CoreTypes.h"
#include "engine/host/EngineTypes.h"
#include "render/RenderTypes.h"
#include "fx/FxTypes.h"
#include "sim/SimTypes.h"
#include "ui/UITypes.h"
#include "world/WorldTypes.h"

namespace orrin {

void RegisterFrameworkTypes() {
    engine::RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterUITypes();
    RegisterRenderTypes();
    RegisterWorldTypes();
    RegisterFxTypes();
    RegisterSimTypes();
}

} // namespace orrin
