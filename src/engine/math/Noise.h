#pragma once

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// Smooth gradient noise in about [0, 1]; 0.5 where both coordinates are whole.
float PerlinNoise(float x, float y);

} // namespace orrin::engine
