#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "engine/assets/BuiltInResources.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/host/FrameLoop.h"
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

void RunFrames(const Options& options) {
    for (int frame = 0; !Application::isQuitRequested() && (options.frameCount == 0 || frame < options.frameCount);
         ++frame) {
        const auto start = std::chrono::steady_clock::now();
        FrameLoop::RunFrame();
        if (const int rate = Application::targetFrameRate(); rate > 0 && !options.isOffscreen) {
            std::this_thread::sleep_until(start + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate);
        }
    }
}

void Run(const Options& options) {
    SetUpDevice(options);
    RegisterFrameworkTypes();
    LoadStartScene();
    RunFrames(options);
    FrameLoop::Shutdown();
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
