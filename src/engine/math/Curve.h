#pragma once

#include <vector>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// A value over time: Hermite segments between keys. Where a curve may be absent, use `std::optional<Curve>`.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        /// The slopes, in value per unit of time. An infinite one makes its segment hold the earlier key's value.
        float inTangent = 0;
        float outTangent = 0;

        bool operator==(const Key&) const = default;
    };

    enum class Wrap { Clamp, Loop, PingPong };

    /// The straight line between two keys.
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;

    /// In order of time.
    std::vector<Key> keys;
    /// How the curve goes on before its first key and after its last.
    Wrap preWrap = Wrap::Clamp;
    Wrap postWrap = Wrap::Clamp;
};

} // namespace orrin::engine
