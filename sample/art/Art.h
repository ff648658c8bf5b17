#pragma once

#include <string>

/// The sample's pictures, meshes and sounds are made by code. Each of these writes its files below the assets' folder.
namespace orrin::sample::art {

void DrawInterface(const std::string& assets);
void DrawLandscape(const std::string& assets);
void BuildSoldier(const std::string& assets);
void DrawCrest(const std::string& assets);
void BuildParadeGround(const std::string& assets);
void ComposeSounds(const std::string& assets);
void BuildRock(const std::string& assets);
void BuildCastle(const std::string& assets);
void BuildWorld(const std::string& assets);

} // namespace orrin::sample::art
