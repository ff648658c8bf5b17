/*
 * Keeps one signal per frame step, in an array indexed by the step.
 */
#include "engine/base/app/FrameStep.h"

#include <array>

#include "engine/base/Error.h"

namespace orrin::engine {

Signal<>& OnFrameStep(FrameStep step) {
    static Immortal<std::array<Signal<>, static_cast<size_t>(FrameStep::Count)>> steps;
    return At(*steps, step);
}

} // namespace orrin::engine
