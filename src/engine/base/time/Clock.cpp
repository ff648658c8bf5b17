/*
 * Keeps the frame clock in one shared `State`. `Advance` measures the frame that has just ended,
 * limits and scales it, adds it to the running sums and copies these into the `FrameTime` that
 * `frame` hands out by reference. Real time comes from the steady clock unless a held value
 * replaces it, and `Advance` moves that value on by the fixed step.
 */
#include "engine/base/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/Error.h"

namespace orrin::engine::Clock {
namespace {

// The share of the newest frame in `smoothDeltaTime`: after 0.010, a frame of 0.020 gives 0.012.
constexpr float k_SmoothingWeight = 0.2f;
/// The coarse clock is the steady clock as of the kernel's last tick, and those are at most 10 ms apart.
constexpr double k_MaxCoarseLag = 0.03;

// The sums are doubles: a float would stop counting sixtieths after a few days.
struct State {
    FrameTime frame;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    double sceneLoadTime = 0;
    // Starts at 0, so the first frame is measured from start-up.
    double lastFrameRealtime = 0;
    std::optional<double> heldRealtime;
    std::chrono::steady_clock::time_point startUp = std::chrono::steady_clock::now();
};

State& TheState() {
    static Immortal<State> state;
    return *state;
}

// The floor drops the unfinished step: a time of 0.05 with a step of 0.02 gives 0.04.
float WholeSteps(double time, float step) {
    return static_cast<float>(std::floor(time / step) * step);
}

double CoarseRealtime(const State& state) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    const auto sinceEpoch = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    // The subtraction needs both clocks to count from the same origin.
    return std::chrono::duration<double>(sinceEpoch - state.startUp.time_since_epoch()).count();
}

/// Moves real time to the beginning of a new frame, and answers how long the last one took.
float MeasureFrame(State& state) {
    const float fixedStep = state.frame.captureDeltaTime;
    if (state.heldRealtime) {
        *state.heldRealtime += fixedStep;
    }
    // Read after the step above, because `realtime` answers the held value while there is one.
    const double now = realtime();
    // `SetRealtime` can move real time back; such a frame counts as 0 seconds long, not as
    // negative.
    const double elapsed = std::max(0.0, now - std::exchange(state.lastFrameRealtime, now));
    return fixedStep > 0 ? fixedStep : static_cast<float>(elapsed);
}

} // namespace

const FrameTime& frame() {
    return TheState().frame;
}

double realtime() {
    const State& state = TheState();
    if (state.heldRealtime) {
        return *state.heldRealtime;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - state.startUp).count();
}

bool HasReached(double seconds) {
    const State& state = TheState();
    // With a coarse time of 5.00, a target of 6 is refused here at once, while for 5.02 the exact
    // clock has to decide.
    const bool isFarOff = !state.heldRealtime && CoarseRealtime(state) + k_MaxCoarseLag < seconds;
    return !isFarOff && realtime() >= seconds;
}

float timeScale() {
    return TheState().timeScale;
}

void SetTimeScale(float scale) {
    // NaN passes the first comparison, and only the second test catches it.
    if (scale < 0 || !std::isfinite(scale)) {
        throw ArgumentOutOfRangeError("The time scale must be a finite number that is not negative.");
    }
    TheState().timeScale = scale;
}

void SetFixedStep(float seconds) {
    FrameTime& frame = TheState().frame;
    frame.captureDeltaTime = seconds > 0 ? seconds : 0;
    frame.captureFramerate = seconds > 0 ? static_cast<int32_t>(std::lround(1 / seconds)) : 0;
}

void SetRealtime(std::optional<double> seconds) {
    TheState().heldRealtime = seconds;
}

void Advance() {
    State& state = TheState();
    FrameTime& frame = state.frame;

    frame.unscaledDeltaTime = MeasureFrame(state);
    // A fixed step longer than the maximum still counts in full: 0.5 against a maximum of 0.33
    // gives a limit of 0.5.
    const float limit = std::max(frame.maximumDeltaTime, frame.captureDeltaTime);
    frame.deltaTime = std::min(frame.unscaledDeltaTime, limit) * state.timeScale;
    // The first frame has nothing to blend with. The count is still 0 here, as it is raised only
    // at the end.
    frame.smoothDeltaTime =
        frame.frameCount == 0 ? frame.deltaTime : std::lerp(frame.smoothDeltaTime, frame.deltaTime, k_SmoothingWeight);
    state.time += frame.deltaTime;
    state.unscaledTime += frame.unscaledDeltaTime;

    frame.time = static_cast<float>(state.time);
    frame.timeSinceLevelLoad = static_cast<float>(state.time - state.sceneLoadTime);
    frame.unscaledTime = static_cast<float>(state.unscaledTime);
    frame.fixedTime = WholeSteps(state.time, frame.fixedDeltaTime);
    frame.fixedUnscaledTime = WholeSteps(state.unscaledTime, frame.fixedUnscaledDeltaTime);
    frame.realtimeSinceStartup = static_cast<float>(state.lastFrameRealtime);
    frame.renderedFrameCount = ++frame.frameCount;
}

void NoteSceneLoad() {
    State& state = TheState();
    state.sceneLoadTime = state.time;
    state.frame.timeSinceLevelLoad = 0;
}

} // namespace orrin::engine::Clock
