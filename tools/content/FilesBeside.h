#pragma once

#include <string>
#include <vector>

#include "engine/gfx/decoders/GltfFile.h"

namespace orrin::content {

/// Reads the buffers and images in files beside the glTF file at `gltfPath`, as exporters write them, from among the
/// assets in `assetsFolder`, and keeps their paths in `takenIn`. A URI that is absolute or leads out of the assets is
/// refused by name. Paths are relative to `assetsFolder`.
GltfFile::OutsideFiles FilesBeside(std::string_view gltfPath, const std::string& assetsFolder,
                                   std::vector<std::string>& takenIn);

} // namespace orrin::content
