#pragma once

#include <string>
#include <vector>

#include "content/Bakers.h"
#include "engine/assets/AssetKinds.h"

namespace orrin::content {

inline constexpr std::string_view k_SkinTextEnding = ".skin.gltf";
inline constexpr std::string_view k_SkinBinaryEnding = ".skin.glb";

/// Bakes the animated glTF file "X.skin.glb" into the `GPUSkinningMeshRenderAsset` "X", whose one object is called like
/// the file, with "X_Mesh", "X_Material", "X_Poses" and, for a PNG or JPEG texture, the PNG "X_BaseMap". Its buffers
/// and images may be in files beside it, as exporters write a ".gltf" file, which it takes in.
///
/// Every animation is a clip, and every node called "P_..." or "Point_..." a bind point. The rest is optional, in the
/// "extras" that modelling tools write for custom properties. Times are in seconds.
///
///     of the scene       { "frameRate": 30, "tints": ["#3070D0", "#D04030"], "flatShading": false }
///     of an animation    { "loop": false, "events": [{ "time": 0.4, "flag": 1 }],
///                          "noShadow": [0.5, 1], "hidden": { "P_Hand": [0.5, 1] } }
Baked BakeSkin(const AssetFile& source, const std::string& assetsFolder, const NoteSink& onNote);

} // namespace orrin::content
