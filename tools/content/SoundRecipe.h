#pragma once

#include <string>
#include <vector>

#include "content/Bakers.h"
#include "engine/assets/AssetKinds.h"

namespace orrin::content {

inline constexpr std::string_view k_SoundRecipeEnding = ".sounds.json";

/// Bakes "X.sounds.json", which lists every bank of the game, into those banks and "SoundbanksInfo.xml" in its own
/// folder. An event is a list of `SoundAction`s, whose `play` is the path of a WAV or Ogg file among the assets.
///
///     { "Main": { "Theme": [{ "play": "Sounds/Theme.ogg", "loop": true, "bus": "Music_Volume" }],
///                 "Stop_Theme": [{ "stop": "Theme" }] } }
Baked BakeSoundRecipe(const AssetFile& source, const std::string& assetsFolder, const NoteSink& onNote);

} // namespace orrin::content
