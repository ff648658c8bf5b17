/*
 * Runs the program from arguments to exit code: parse, build the player, run frames, save the
 * screenshot. Exceptions derived from std::exception end as one line on stderr and a failing code,
 * while a request for help exits with success.
 */
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/app/Application.h"
#include "player/Player.h"

namespace orrin::player {
namespace {

void Run(const Options& options) {
    Player player(options);
    for (int64_t frame = 0;
         !Application::isQuitRequested() && (options.frameCount == 0 || frame < options.frameCount);) {
        // A turn in which RunFrame returns false is not counted, so --frames 3 with one such turn
        // takes four.
        frame += player.host().RunFrame() ? 1 : 0;
    }
    if (!options.screenshotPath.empty()) {
        player.host().SaveScreenshot(options.screenshotPath);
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
