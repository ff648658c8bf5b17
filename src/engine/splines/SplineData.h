#pragma once

#include <vector>

#include "engine/scene/types/TypeInfo.h"

namespace orrin::engine {

/// A number that varies along a spline.
///
///     { "defaultValue": 1, "keys": [{ "t": 0, "value": 2 }, { "t": 1, "value": 0.5 }] }
struct SplineData {
    struct Key {
        static void Describe(TypeBuilder<Key>& type);

        /// The spline's parameter.
        float t = 0;
        float value = 0;
    };

    static void Describe(TypeBuilder<SplineData>& type);

    /// Linear between keys and level beyond them; without keys, the default.
    float Evaluate(float t) const;

    float defaultValue = 0;
    /// In order of `t`.
    std::vector<Key> keys;
};

} // namespace orrin::engine
