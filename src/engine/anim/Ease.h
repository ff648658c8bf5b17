#pragma once

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// How a tween gets from its start to its end. Content stores the numbers.
enum class Ease : int32_t {
    /// The same as `OutQuad`.
    Default,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The share of the way done after the share `t` of the time: exactly 0 and 1 at the ends, though elastic and back
/// overshoot in between. A number that names no ease is the default.
float Evaluate(Ease ease, float t);

} // namespace orrin::engine
