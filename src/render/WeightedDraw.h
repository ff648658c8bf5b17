#pragma once

#include "engine/math/Random.h"

namespace orrin {

/// In [0, count), for counts of up to 2^32.
inline uint32_t DrawBelow(Random& random, uint64_t count) {
    return static_cast<uint32_t>((uint64_t{random.NextUInt()} + 1) * count >> 32);
}

/// An index below `count`, each as likely as `weightAt(index)` is a share of `totalWeight`; -1 when the weights fall
/// short of that total and the draw lands beyond them.
template <class WeightAt>
int32_t DrawByWeight(Random& random, uint32_t totalWeight, int32_t count, WeightAt weightAt) {
    uint32_t rest = DrawBelow(random, totalWeight);
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t weight = weightAt(i);
        if (weight > rest) {
            return i;
        }
        rest -= weight;
    }
    return -1;
}

} // namespace orrin
