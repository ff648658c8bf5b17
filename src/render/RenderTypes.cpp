#include "render/RenderTypes.h"

#include "render/materials/MaterialAnimData.h"

namespace orrin {

void RegisterRenderTypes() {
    TypeRegistry::Register<MaterialAnimData>();
}

} // namespace orrin
