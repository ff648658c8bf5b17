#pragma once

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// A xorshift32 generator. It is a value: a job takes its own copy, and one seed always gives the same draws.
class Random {
public:
    /// 0, from which the generator would never move, is replaced.
    constexpr explicit Random(uint32_t seed = 0) : m_State(seed != 0 ? seed : k_SeedForZero) { Draw(); }

    /// The generator for whoever needs none of their own; seeded from the clock until one is assigned to it. Main
    /// thread only.
    static Random& Shared();

    /// The low 32 bits of the wall clock's UTC ticks, so setting that clock sets this too.
    static uint32_t ClockSeed();

    /// In [0, 2^32 - 1).
    constexpr uint32_t NextUInt() { return Draw() - 1; }

    /// In [0, count); 0 when that range is empty.
    constexpr int32_t NextInt(int32_t count) { return NextInt(0, count); }

    /// In [min, max); `min` when that range is empty.
    constexpr int32_t NextInt(int32_t min, int32_t max) {
        const uint64_t count = max > min ? int64_t{max} - min : 0;
        return static_cast<int32_t>(min + static_cast<int64_t>(Draw() * count >> 32));
    }

    /// In [0, 1).
    constexpr float NextFloat() { return static_cast<float>(Draw() >> (32 - k_FloatBits)) / (1 << k_FloatBits); }

    /// Between the two, whichever is the greater.
    constexpr float NextFloat(float min, float max) { return NextFloat() * (max - min) + min; }

private:
    static constexpr uint32_t k_SeedForZero = 0x9E3779B9;
    static constexpr int k_FloatBits = 23;

    constexpr uint32_t Draw() {
        const uint32_t drawn = m_State;
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        return drawn;
    }

    uint32_t m_State;
};

} // namespace orrin::engine
