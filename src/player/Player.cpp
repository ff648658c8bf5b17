/*
 * Brings up the application of one package and shuts it down again. The constructor checks for a
 * display, then validates the folders and sets the process-wide state (folders, resolution, clock,
 * random generator, signals), and only then creates the host, chooses the audio output, installs
 * the framework and loads the start scene. Each failed check throws before the host exists.
 */
#include "player/Player.h"

#include <csignal>
#include <filesystem>

#include <fmt/format.h>

#include "core/app/AppSettings.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/base/time/Clock.h"
#include "engine/host/FrameLoop.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "startup/Framework.h"

namespace orrin::player {
namespace {

namespace fs = std::filesystem;

constexpr const char* k_StartScene = "StartScene.json";

void SetUpDevice(const Options& options) {
    // Both files are checked before any folder is created, so a mistyped package path leaves
    // nothing behind on disk.
    if (!Files::Exists(Paths::Join(options.packageFolder, k_StartScene))) {
        throw Error(fmt::format("{} is not a package: it has no {}", options.packageFolder, k_StartScene));
    }
    if (!Files::Exists(Paths::Join(options.packageFolder, AppSettings::k_FileName))) {
        throw Error(fmt::format("{} has no {}, which names the servers to sign in and update from",
                                options.packageFolder, AppSettings::k_FileName));
    }
    // Has to come before the canonical call below, which throws for a path that does not exist.
    fs::create_directories(options.persistentFolder);
    // Canonical paths are absolute, so the parent is right even for a relative argument: "demo"
    // given in /srv yields /srv/demo and /srv.
    const fs::path package = fs::canonical(options.packageFolder);
    Application::folders() = {fs::canonical(options.persistentFolder), package, package.parent_path()};

    Screen::SetResolution(options.screenSize.x, options.screenSize.y, false);
    Clock::SetFixedStep(options.fixedStep);
    if (options.seed) {
        Random::Shared() = Random(*options.seed);
    }
    // An interrupt only requests the quit; the frame loop sees the request and ends normally, so
    // the player's destructor still runs.
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { Application::Quit(); });
    }
}

void LoadStartScene() {
    const std::string path = Paths::Join(Application::folders().packaged, k_StartScene);
    Scene::Load(JsonDocument(Files::ReadText(path), path).root(), BuiltInResources::Find);
}

} // namespace

Player::Player(const Options& options) {
    if (!options.isOffscreen && !SdlHost::HasDisplay()) {
        throw Error("There is no display to open a window on: --offscreen runs without one.");
    }
    SetUpDevice(options);
    m_Host.emplace(SdlHost::Settings{.isOffscreen = options.isOffscreen});
    AudioEngine::SetOutput(options.isOffscreen ? AudioOutput::None : AudioOutput::Device);
    InstallFramework();
    LoadStartScene();
}

// The body runs before the members are destroyed, so the host still exists during the shutdown.
Player::~Player() {
    FrameLoop::Shutdown();
}

} // namespace orrin::player
