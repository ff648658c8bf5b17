#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace orrin::player {

struct Options {
    std::string packageFolder;
    std::string persistentFolder;
    int2 screenSize{1280, 720};
    bool isOffscreen = false;
    /// 0 runs until the application quits.
    int frameCount = 0;
    /// 0 follows real time.
    float fixedStep = 0;
    std::optional<uint32_t> seed;
    /// Empty for none.
    std::string screenshotPath;
};

/// None when the help was asked for, and has been printed. Throws for a bad command line.
std::optional<Options> ParseOptions(int argc, char** argv);

} // namespace orrin::player
