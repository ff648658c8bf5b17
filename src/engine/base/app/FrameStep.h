#pragma once

#include "engine/base/Signal.h"

namespace orrin::engine {

/// The steps of a frame, in the order in which they run once the clocks have advanced.
enum class FrameStep {
    Input,
    /// Asset delivery, web requests and other work that finished off the main thread.
    Completions,
    Start,
    Update,
    Tweens,
    Tasks,
    Animation,
    Timelines,
    LateUpdate,
    Particles,
    Layout,
    Graphics,
    Draw,
    EndOfFrame,
    Destruction,
    Count
};

/// What runs in a step. A part of the engine adds itself when it is first used, so an unused one costs nothing.
/// Main thread only.
Signal<>& OnFrameStep(FrameStep step);

} // namespace orrin::engine
