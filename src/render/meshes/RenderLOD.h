#pragma once

#include "engine/base/Prelude.h"

namespace orrin {

/// How much of the world is drawn; `LOD0` is the closest view.
enum class RenderLOD : int32_t { LOD0, LOD1, LOD2, LOD3, LOD4, LOD5, Max };

} // namespace orrin
