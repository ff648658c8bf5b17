#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// How long a wait for something that should come soon may last before it gives up: `native`, the time at native speed,
/// times the factor in ORRIN_TIMEOUT_SCALE, which is set where everything runs that many times slower, as under
/// emulation. For the tests and the tour: nothing in the framework gives up on such a clock.
inline std::chrono::seconds Patience(std::chrono::seconds native) {
    const char* scale = std::getenv("ORRIN_TIMEOUT_SCALE");
    return native * std::max(scale ? std::atoi(scale) : 1, 1);
}

} // namespace orrin::engine
