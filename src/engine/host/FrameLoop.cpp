/*
 * Drives frames, pausing and quitting for whoever hosts the engine. The pause flag is the state
 * kept here.
 */
#include "engine/host/FrameLoop.h"

#include "engine/base/app/Application.h"
#include "engine/base/app/FrameStep.h"
#include "engine/base/time/Clock.h"
#include "engine/scene/SceneCore.h"

namespace orrin::engine::FrameLoop {
namespace {

bool& ThePauseFlag() {
    static bool isPaused = false;
    return isPaused;
}

// Does not compare with the current state; `SetPaused` does that. So `Shutdown` gets its pause
// hooks run even when the application is paused already. The flag is set first, so hooks that ask
// `isPaused` get the new answer.
void NotifyPause(bool isPaused) {
    ThePauseFlag() = isPaused;
    SceneCore::Instance().NotifyPause(isPaused);
    Application::onPause().EmitGuarded(isPaused);
}

} // namespace

void RunFrame() {
    Clock::Advance();
    for (int step = 0; step < static_cast<int>(FrameStep::Count); ++step) {
        OnFrameStep(static_cast<FrameStep>(step)).EmitGuarded();
    }
}

void SetPaused(bool isPaused) {
    if (isPaused != ThePauseFlag()) {
        NotifyPause(isPaused);
    }
}

bool isPaused() {
    return ThePauseFlag();
}

void Shutdown() {
    if (Application::isQuitting()) {
        return;
    }
    // A phone is always sent to the background before it is closed, and that is when state gets saved.
    NotifyPause(true);
    Application::SetQuitting();
    SceneCore::Instance().NotifyQuit();
    Application::onQuitting().EmitGuarded();
    // The quit hooks above still find the scene whole.
    SceneCore::Instance().DestroyAll();
    Application::onShutdown().EmitGuarded();
}

} // namespace orrin::engine::FrameLoop
