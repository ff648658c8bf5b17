#pragma once

// The two functions that a game-rules module defines. They are looked up by name each time they are needed.

#include <memory>
#include <vector>

#include "startup/IGameMainLoop.h"
#include "startup/IPreLoading.h"

extern "C" {

/// Called in every pass through the launch stage when its third step begins: the first call into the module once it is
/// loaded, so it is the place to register the module's authored types.
void Launcher_GetPreLoading(std::vector<std::shared_ptr<orrin::IPreLoading>>& preLoadings);

/// Called on every entry of the game stage, and must give one.
void Launcher_GetMainLoop(std::shared_ptr<orrin::IGameMainLoop>& mainLoop);
}
