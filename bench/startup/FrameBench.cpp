#include "core/app/Core.h"
#include "engine/base/Files.h"
#include "engine/host/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "startup/Framework.h"
#include "startup/GameCore.h"
#include "startup/Launcher.h"
#include "startup/launch/HotUpdateDll.h"
#include "support/Bench.h"
#include "support/GameData.h"

namespace orrin::bench {
namespace {

class IdleLoop final : public IGameMainLoop {
    void OnEnter() override {}
    void OnExit() override {}
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnApplicationPause() override {}
    void OnApplicationResume() override {}
    void DrawGizmos() override {}
};

void EnterGameStage() {
    InstallFramework();
    test::SupplyEmptyGameData();
    test::Publish(test::k_QuadShaderPath, test::k_QuadShader);
    HotUpdateDll::InitAssemblyInEditor(*MakeAsset<HotUpdateAssemblys>());
    Core::SetStageFactory(
        [](CoreType type) { return type == CoreType::Game ? std::make_unique<GameCore>() : nullptr; });
    Scene::Load(JsonDocument(Files::ReadText(SAMPLE_PACKAGE "/StartScene.json")).root());
    FrameLoop::RunFrame();
    Core::SetCurStep(CoreType::Game);
}

void EmptyFrame(benchmark::State& state) {
    if (!Scene::Find("Main")) {
        EnterGameStage();
    }
    Measure(state, [] { FrameLoop::RunFrame(); });
}

ORRIN_BENCHMARK("Frame/Empty", EmptyFrame);

} // namespace
} // namespace orrin::bench

void Launcher_GetPreLoading(std::vector<std::shared_ptr<orrin::IPreLoading>>&) {}

void Launcher_GetMainLoop(std::shared_ptr<orrin::IGameMainLoop>& mainLoop) {
    mainLoop = std::make_shared<orrin::bench::IdleLoop>();
}
