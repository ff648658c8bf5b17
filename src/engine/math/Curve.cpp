/*
 * Evaluates a keyed curve: a time outside the keys is first wrapped into their range, then a
 * binary search picks the segment to interpolate. The search relies on `keys` being sorted by
 * time.
 */
#include "engine/math/Curve.h"

#include <algorithm>

#include "engine/math/Scalar.h"

namespace orrin::engine {
namespace {

float WrapInto(float time, float start, float end, Curve::Wrap wrap) {
    // With a single key the range has no length, and wrapping would divide by zero.
    if (wrap == Curve::Wrap::Clamp || start == end) {
        return time;
    }
    return start + (wrap == Curve::Wrap::Loop ? Repeat : PingPong)(time - start, end - start);
}

float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    // The bend is what the tangents add to the straight chord; it is 0 when both slopes match the
    // chord's.
    const float bend = (1 - t) * (from.outTangent * span - rise) - t * (to.inTangent * span - rise);
    return from.value + t * (rise + (1 - t) * bend);
}

} // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    if (startTime == endTime) {
        return {.keys = {{startTime, startValue}}};
    }
    const float slope = (endValue - startValue) / (endTime - startTime);
    Curve line{.keys = {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
    // The end may come before the start; the slope is the same either way, but `Evaluate` needs
    // the order.
    std::ranges::sort(line.keys, {}, &Key::time);
    return line;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    const float start = keys.front().time;
    const float end = keys.back().time;
    if (time < start || time > end) {
        time = WrapInto(time, start, end, time < start ? preWrap : postWrap);
    }
    // Finds the first key strictly later than `time`, so a segment never has zero span, and among
    // keys at one time the last wins. Clamped times before the first key or after the last take
    // the end values below.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    return next == keys.end() ? keys.back().value : Hermite(next[-1], *next, time);
}

} // namespace orrin::engine
