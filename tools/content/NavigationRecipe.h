#pragma once

#include <string>
#include <vector>

#include "content/Bakers.h"
#include "engine/assets/AssetKinds.h"

namespace orrin::content {

inline constexpr std::string_view k_NavigationRecipeEnding = ".navigation.json";

/// Bakes "X.navigation.json", which places a scene's ground and walls, into the `NavgationData` "X" and its bytes
/// "X_Mesh". The settings are `NavigationSettings`; they and the poses are optional.
///
///     { "settings": { "agentRadius": 0.4 },
///       "meshes": [{ "file": "City/Ground.gltf", "position": [0, 0, 5], "rotation": [0, 90, 0], "scale": [1, 1, 1] }]
///       }
std::vector<AssetFile> BakeNavigationRecipe(const AssetFile& source, const std::string& assetsFolder,
                                            const NoteSink& onNote);

} // namespace orrin::content
