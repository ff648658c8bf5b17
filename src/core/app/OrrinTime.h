#pragma once

#include "engine/base/Prelude.h"

namespace orrin {

/// The frame's snapshot of the engine clock, whose `FrameTime` says what each value means. `Core` refreshes it before
/// anything else runs in a frame, and nothing else writes it. Main thread only.
struct OrrinTime {
    static void Update();

    static inline float time = 0;
    static inline float timeSinceLevelLoad = 0;
    static inline float deltaTime = 0;
    static inline float fixedTime = 0;
    static inline float unscaledTime = 0;
    static inline float fixedUnscaledTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float fixedUnscaledDeltaTime = 0;
    static inline float fixedDeltaTime = 0;
    static inline float maximumDeltaTime = 0;
    static inline float smoothDeltaTime = 0;
    static inline float maximumParticleDeltaTime = 0;
    static inline int32_t frameCount = 0;
    static inline int32_t renderedFrameCount = 0;
    static inline float realtimeSinceStartup = 0;
    static inline float captureDeltaTime = 0;
    static inline int32_t captureFramerate = 0;
    static inline bool inFixedTimeStep = false;
};

} // namespace orrin
