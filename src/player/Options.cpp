/*
 * Turns the command line into an Options value. Defaults come from the struct's own initializers
 * and from the environment, CLI11 overwrites those that the arguments name, and the result is
 * returned whole. A call for help ends in an empty optional, a bad argument in an Error.
 */
#include "player/Options.h"

#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/base/Error.h"
#include "engine/base/files/Files.h"

namespace orrin::player {
namespace {

constexpr int k_MaxScreenSide = 16384;

// An empty XDG_DATA_HOME counts as unset. With only HOME=/home/me the result is
// /home/me/.local/share/orrin; with neither variable it lies below the working directory.
std::string DefaultPersistentFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return Paths::Join(data && *data ? data : Paths::Join(home ? home : ".", ".local/share"), "orrin");
}

} // namespace

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options{.persistentFolder = DefaultPersistentFolder()};
    // Starts from the struct's default, so that without --size the copy back after parsing changes
    // nothing.
    std::pair<int, int> size(options.screenSize.x, options.screenSize.y);

    CLI::App app("Runs an Orrin package.", "orrin-player");
    app.add_option("-p,--package", options.packageFolder, "The package's folder")->type_name("FOLDER")->required();
    app.add_option("--persistent", options.persistentFolder, "Where logs, settings and downloads are kept")
        ->type_name("FOLDER")
        ->capture_default_str();
    // "800x600" is split into 800 and 600, and each side is checked against the range by itself.
    // The empty description keeps the range out of the help text.
    app.add_option("--size", size, "The screen's size in pixels (1280x720)")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(1, k_MaxScreenSide).description(""));
    app.add_flag("--offscreen", options.isOffscreen, "Open no window, and run as fast as possible");
    // An explicit 0 is refused; only leaving the option out gives the endless run.
    app.add_option("--frames", options.frameCount, "Quit after this many frames")
        ->check(CLI::Range(1, INT32_MAX).description(""));
    app.add_option("--fixed-step", options.fixedStep, "Make every frame last this many seconds of game time")
        ->check(CLI::Range(1e-6, 60.0).description(""));
    app.add_option("--seed", options.seed, "Seed the shared random generator with this instead of the clock");
    app.add_option("--screenshot", options.screenshotPath, "Save the last frame as a PNG file")->type_name("FILE");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw Error(std::string(error.what()) + " (see --help)");
    }
    options.screenSize = {size.first, size.second};
    return options;
}

} // namespace orrin::player
