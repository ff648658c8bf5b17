#pragma once

#include "engine/math/Vector.h"

namespace orrin::engine {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// How much of the spare room lies to the left of, and above, what is aligned: 0, a half or 1.
float2 FractionsOf(Alignment alignment);

} // namespace orrin::engine
