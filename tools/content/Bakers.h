#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetKinds.h"

namespace orrin::content {

/// Hears what the author should know of a baked file, a line at a time.
using NoteSink = std::function<void(std::string_view note)>;

/// The files that ship in place of an authored one, in its group: the file itself, unless a baker takes it. Paths are
/// relative to `assetsFolder`, from which a baker may read whatever else it needs. `onNote` may be empty.
std::vector<AssetFile> Bake(AssetFile source, const std::string& assetsFolder, const NoteSink& onNote = {});

} // namespace orrin::content
