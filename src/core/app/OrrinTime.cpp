/*
 * Copies the engine clock's values for the current frame into static fields, which then stay fixed
 * until the next Update. Core refreshes them at set-up, at the start and in each frame before the
 * stages run.
 */
#include "core/app/OrrinTime.h"

#include "engine/base/time/Clock.h"

namespace orrin {

void OrrinTime::Update() {
    const FrameTime& frame = Clock::frame();
    time = frame.time;
    timeSinceLevelLoad = frame.timeSinceLevelLoad;
    deltaTime = frame.deltaTime;
    fixedTime = frame.fixedTime;
    unscaledTime = frame.unscaledTime;
    fixedUnscaledTime = frame.fixedUnscaledTime;
    unscaledDeltaTime = frame.unscaledDeltaTime;
    fixedUnscaledDeltaTime = frame.fixedUnscaledDeltaTime;
    fixedDeltaTime = frame.fixedDeltaTime;
    maximumDeltaTime = frame.maximumDeltaTime;
    smoothDeltaTime = frame.smoothDeltaTime;
    maximumParticleDeltaTime = frame.maximumParticleDeltaTime;
    frameCount = frame.frameCount;
    renderedFrameCount = frame.renderedFrameCount;
    // This is a copy too, so two readings within one frame are equal and cannot time work.
    realtimeSinceStartup = frame.realtimeSinceStartup;
    captureDeltaTime = frame.captureDeltaTime;
    captureFramerate = frame.captureFramerate;
    inFixedTimeStep = frame.inFixedTimeStep;
}

} // namespace orrin
