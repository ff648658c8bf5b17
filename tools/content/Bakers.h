#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetKinds.h"

namespace orrin::content {

/// The files that ship in place of an authored one, in its group: the file itself, unless a baker takes it. Paths are
/// relative to `assetsFolder`, from which a baker may read whatever else it needs.
std::vector<AssetFile> Bake(AssetFile source, const std::string& assetsFolder);

} // namespace orrin::content
