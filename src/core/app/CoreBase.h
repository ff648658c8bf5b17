#pragma once

#include "engine/base/Prelude.h"

namespace orrin {

/// The stages that carry the application from its start to the running game.
enum class CoreType : int32_t { None = -1, SDK, HotFix, GameLaunch, Game, Max };

/// One stage. It is made once, and entered and left any number of times.
class CoreBase : NonCopyable {
public:
    virtual ~CoreBase() = default;

    void Enter() { OnEnter(); }
    void Update() { OnUpdate(); }
    void LateUpdate() { OnLateUpdate(); }
    void Exit() { OnExit(); }
    void DrawGizmos() { OnDrawGizmos(); }
    void ApplicationPause() { OnApplicationPause(); }
    void ApplicationResume() { OnApplicationResume(); }

protected:
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;
    /// Not called at quit.
    virtual void OnExit() = 0;
    virtual void OnDrawGizmos() {}
    virtual void OnApplicationPause() {}
    virtual void OnApplicationResume() {}
};

} // namespace orrin
