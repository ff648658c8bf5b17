// A game-rules module that tells, in warnings, what happens to it.

#include "engine/base/app/Console.h"
#include "startup/Launcher.h"

namespace orrin {
namespace {

// The comma operator issues the warning for its side effect and then yields true, so the message
// comes out while this constant is being initialised, ahead of any use of the two functions below.
[[maybe_unused]] const bool k_IsInitialised = (Console::Warning("initialiser"), true);

class PreLoading final : public IPreLoading {
    // True after exactly two calls of `Update`: the count goes 0, 1, 2.
    bool IsDone() const override { return m_Updates == 2; }
    void Enter() override { Console::Warning("pre-loading"); }
    void Update() override { ++m_Updates; }
    // Asks `IsDone` once more, so an exit after no update or only one tells "cut short".
    void Exit() override { Console::Warning(IsDone() ? "pre-loaded" : "cut short"); }

    int m_Updates = 0;
};

class MainLoop final : public IGameMainLoop {
    void OnEnter() override { Console::Warning("enter"); }
    void OnExit() override { Console::Warning("exit"); }
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnApplicationPause() override { Console::Warning("pause"); }
    void OnApplicationResume() override { Console::Warning("resume"); }
    void DrawGizmos() override {}
};

} // namespace
} // namespace orrin

// Appends, so entries already in the list stay; `Launcher_GetMainLoop` replaces what its argument
// held.
void Launcher_GetPreLoading(std::vector<std::shared_ptr<orrin::IPreLoading>>& preLoadings) {
    preLoadings.push_back(std::make_shared<orrin::PreLoading>());
}

void Launcher_GetMainLoop(std::shared_ptr<orrin::IGameMainLoop>& mainLoop) {
    mainLoop = std::make_shared<orrin::MainLoop>();
}
