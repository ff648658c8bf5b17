/*
 * Runs the launch steps one at a time in array order; OnLateUpdate checks the current step after
 * its update, begins the next when it is done, and enters the game after the last.
 */
#include "startup/launch/GameLaunchCore.h"

#include "core/app/Core.h"
#include "platform/SDKManager.h"

namespace orrin {

bool GameLaunchCore::DoNext() {
    if (m_CurStep + 1 >= std::ssize(m_TotalSteps)) {
        return false;
    }
    At(m_TotalSteps, ++m_CurStep)->Begin();
    return true;
}

void GameLaunchCore::OnEnter() {
    SDKManager::Instance().SendCustomEvent("GameLaunchCore_OnEnter");
    m_CurStep = k_NoStep;
    DoNext();
}

void GameLaunchCore::OnUpdate() {
    if (m_CurStep != k_NoStep) {
        At(m_TotalSteps, m_CurStep)->Update();
    }
}

void GameLaunchCore::OnLateUpdate() {
    if (m_CurStep != k_NoStep && At(m_TotalSteps, m_CurStep)->IsDone() && !DoNext()) {
        Core::SetCurStep(CoreType::Game);
    }
}

void GameLaunchCore::OnExit() {
    // Clears steps that never began as well, so Clear must not rely on Begin.
    for (const std::unique_ptr<IGameLaunchStep>& step : m_TotalSteps) {
        step->Clear();
    }
    m_CurStep = k_NoStep;
}

} // namespace orrin
