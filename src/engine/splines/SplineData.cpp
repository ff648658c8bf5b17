/*
 * Looks up a number by spline parameter, blending between the two keys around it.
 */
#include "engine/splines/SplineData.h"

#include <algorithm>

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void SplineData::Key::Describe(TypeBuilder<Key>& type) {
    type.Field("t", &Key::t).Field("value", &Key::value);
}

void SplineData::Describe(TypeBuilder<SplineData>& type) {
    type.Field("defaultValue", &SplineData::defaultValue).Field("keys", &SplineData::keys);
}

float SplineData::Evaluate(float t) const {
    if (keys.empty()) {
        return defaultValue;
    }
    // The key must be strictly later, so `before.t <= t < after->t` and the two never coincide.
    // With values 2 at 0 and 0.5 at 1, `t` = 0.25 gives 1.625.
    const auto after = std::ranges::find_if(keys, [t](const Key& key) { return key.t > t; });
    if (after == keys.begin() || after == keys.end()) {
        return (after == keys.end() ? keys.back() : keys.front()).value;
    }
    const Key& before = after[-1];
    return Lerp(before.value, after->value, InverseLerp(before.t, after->t, t));
}

} // namespace orrin::engine
