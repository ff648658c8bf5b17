#pragma once

#include <memory>

#include "core/app/CoreBase.h"
#include "startup/IGameMainLoop.h"

namespace orrin {

/// The stage in which the game is played. It creates, drives and releases the managers and the module's main loop, each
/// in a fixed order. What the module throws is passed on.
class GameCore final : public CoreBase {
    void OnEnter() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnExit() override;
    void OnApplicationPause() override;
    void OnApplicationResume() override;
    void OnDrawGizmos() override;

    void CallMainLoop(void (IGameMainLoop::*operation)()) const;

    std::shared_ptr<IGameMainLoop> m_MainLoop;
};

} // namespace orrin
