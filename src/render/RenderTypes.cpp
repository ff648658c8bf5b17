#include "render/RenderTypes.h"

namespace orrin {

void RegisterRenderTypes() {}

} // namespace orrin
