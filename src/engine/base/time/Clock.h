#pragma once

#include <optional>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// The frame clock's values, in seconds. "Scaled" ones follow the time scale.
struct FrameTime {
    /// Scaled time at the beginning of this frame.
    float time = 0;
    float timeSinceLevelLoad = 0;
    /// Scaled length of the last frame, at most `maximumDeltaTime` before scaling.
    float deltaTime = 0;
    /// The last whole multiple of `fixedDeltaTime` in `time`.
    float fixedTime = 0;
    float unscaledTime = 0;
    float fixedUnscaledTime = 0;
    float unscaledDeltaTime = 0;
    float fixedUnscaledDeltaTime = 0.02f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3;
    float smoothDeltaTime = 0;
    float maximumParticleDeltaTime = 0.03f;
    /// The first frame is number 1.
    int32_t frameCount = 0;
    int32_t renderedFrameCount = 0;
    /// Real time at the beginning of this frame; `Clock::realtime` reads it live.
    float realtimeSinceStartup = 0;
    /// The fixed step, 0 when there is none.
    float captureDeltaTime = 0;
    int32_t captureFramerate = 0;
    /// Always false: nothing runs at the fixed rate.
    bool inFixedTimeStep = false;
};

/// Game time. Main thread only.
namespace Clock {

const FrameTime& frame();

/// Seconds since start-up, now. It runs on inside a frame and while the application is paused.
double realtime();

/// `realtime() >= seconds`, for a loop that asks after every small step: it costs a fraction while that time is far
/// off.
bool HasReached(double seconds);

float timeScale();
/// 0 stops scaled time. Throws for a value that is negative or not finite.
void SetTimeScale(float scale);

/// Makes every frame last exactly `seconds`, however long it really takes; 0 turns that off.
void SetFixedStep(float seconds);

/// Stops real time at `seconds`, from where only this function and the fixed step move it; none lets it run again.
void SetRealtime(std::optional<double> seconds);

/// Begins the next frame. The frame loop calls it.
void Advance();

/// Restarts `timeSinceLevelLoad`.
void NoteSceneLoad();

} // namespace Clock

} // namespace orrin::engine
