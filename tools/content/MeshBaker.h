#pragma once

#include "content/Bakers.h"

namespace orrin::content {

inline constexpr std::string_view k_MeshTextEnding = ".gltf";
inline constexpr std::string_view k_MeshBinaryEnding = ".glb";

/// A mesh ".gltf" file whose buffers are in files beside it, as exporters write it, ships with them inside it as data
/// URIs, so that it loads from a bundle. Images beside it are not read, and ship on their own, as textures that a
/// material may name; one that holds all of its buffers, and a ".glb" file, ship as they are. Warns of what in the file
/// a mesh leaves out: an extension that is not applied, and the animations of a skinned figure that is not named as
/// one.
Baked BakeMesh(const AssetFile& source, const std::string& assetsFolder, const NoteSink& onNote);

} // namespace orrin::content
