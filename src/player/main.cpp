#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "engine/assets/BuiltInResources.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/host/FrameLoop.h"
#include "engine/host/SdlHost.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "player/Options.h"
#include "startup/Framework.h"

namespace orrin::player {
namespace {

namespace fs = std::filesystem;

constexpr const char* k_StartScene = "StartScene.json";

void SetUpDevice(const Options& options) {
    if (!Files::Exists(Paths::Join(options.packageFolder, k_StartScene))) {
        throw Error(fmt::format("{} is not a package: it has no {}", options.packageFolder, k_StartScene));
    }
    fs::create_directories(options.persistentFolder);
    const fs::path package = fs::canonical(options.packageFolder);
    Application::folders() = {fs::canonical(options.persistentFolder), package, package.parent_path()};

    Screen::SetResolution(options.screenSize.x, options.screenSize.y, false);
    Clock::SetFixedStep(options.fixedStep);
    if (options.seed) {
        Random::Shared() = Random(*options.seed);
    }
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { Application::Quit(); });
    }
}

void LoadStartScene() {
    const std::string path = Paths::Join(Application::folders().packaged, k_StartScene);
    Scene::Load(JsonDocument(Files::ReadText(path), path).root(), BuiltInResources::Find);
}

void RunFrames(SdlHost& host, int frameCount) {
    for (int64_t frame = 0; !Application::isQuitRequested() && (frameCount == 0 || frame < frameCount);) {
        frame += host.RunFrame() ? 1 : 0;
    }
}

void Run(const Options& options) {
    SetUpDevice(options);
    SdlHost host({.isOffscreen = options.isOffscreen});
    AudioEngine::SetOutput(options.isOffscreen ? AudioOutput::None : AudioOutput::Device);
    InstallFramework();
    LoadStartScene();
    RunFrames(host, options.frameCount);
    const bool isSaved =
        options.screenshotPath.empty() || RunGuarded([&] { host.SaveScreenshot(options.screenshotPath); });
    FrameLoop::Shutdown();
    if (!isSaved) {
        throw Error("The screenshot was not saved.");
    }
}

} // namespace
} // namespace orrin::player

int main(int argc, char** argv) {
    try {
        if (const auto options = orrin::player::ParseOptions(argc, argv)) {
            orrin::player::Run(*options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "orrin-player: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
