#pragma once

#include "engine/base/Prelude.h"

namespace orrin {

/// The render queues that the game's materials share. Content gives them as numbers.
enum class MaterialRenderQueue : int32_t {
    FromShader = 0,
    DefaulaOpaque = 2000,
    AlphaTest = 2200,
    Terrain = 2600,
    Applique = 2700,
    Shadow = 2800,
    Building = 2900,
    DefaultTransparent = 3000,
};

} // namespace orrin
