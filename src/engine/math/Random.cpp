/*
 * Keeps one shared generator, seeded from the clock on the first call of `Shared`.
 */
#include "engine/math/Random.h"

#include "engine/base/time/WallClock.h"

namespace orrin::engine {

Random& Random::Shared() {
    static Random shared(ClockSeed());
    return shared;
}

uint32_t Random::ClockSeed() {
    return static_cast<uint32_t>(WallClock::UtcTicks());
}

} // namespace orrin::engine
