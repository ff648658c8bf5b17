#pragma once

#include "engine/base/Prelude.h"

namespace orrin {

/// The game-rules module's side of the game stage. Each entry of the stage asks the module for a new one.
class IGameMainLoop {
public:
    virtual ~IGameMainLoop() = default;

    /// The managers have been created.
    virtual void OnEnter() = 0;
    /// The managers are still there. Not called at quit.
    virtual void OnExit() = 0;
    /// After the managers' updates.
    virtual void OnUpdate() = 0;
    /// Before the managers' late updates.
    virtual void OnLateUpdate() = 0;
    /// The local settings have been saved.
    virtual void OnApplicationPause() = 0;
    virtual void OnApplicationResume() = 0;
    virtual void DrawGizmos() = 0;
};

} // namespace orrin
