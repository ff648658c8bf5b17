/*
 * Connects the sample to the engine's start: registers two of its types, adds its preloading step,
 * and supplies its game as the main loop.
 */
#include "startup/Launcher.h"

#include "forms/TitleBar.h"
#include "game/Game.h"
#include "game/PreLoading.h"
#include "game/Tables.h"

void Launcher_GetPreLoading(std::vector<std::shared_ptr<orrin::IPreLoading>>& preLoadings) {
    orrin::TypeRegistry::Register<orrin::sample::Tables>();
    orrin::TypeRegistry::Register<orrin::sample::TitleBar>();
    preLoadings.push_back(std::make_shared<orrin::sample::PreLoading>());
}

void Launcher_GetMainLoop(std::shared_ptr<orrin::IGameMainLoop>& mainLoop) {
    mainLoop = std::make_shared<orrin::sample::Game>();
}
