/*
 * Runs the builders one after another on the assets folder given as the only argument. With any
 * other number of arguments it prints the usage and fails.
 */
#include <cstdio>
#include <cstdlib>

#include "art/Art.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: orrin-sample-art ASSETS_FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    using namespace orrin::sample::art;
    DrawInterface(argv[1]);
    DrawLandscape(argv[1]);
    BuildSoldier(argv[1]);
    DrawCrest(argv[1]);
    BuildParadeGround(argv[1]);
    ComposeSounds(argv[1]);
    BuildRock(argv[1]);
    BuildCastle(argv[1]);
    BuildWorld(argv[1]);
    return EXIT_SUCCESS;
}
