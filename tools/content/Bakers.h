#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetKinds.h"

namespace orrin::content {

/// Hears what the author should know of a baked file, a line at a time.
using NoteSink = std::function<void(std::string_view note)>;

/// What ships in place of an authored file.
struct Baked {
    /// In the file's group: the file itself, unless a baker takes it.
    std::vector<AssetFile> files;
    /// The other authored files that ship only inside `files`, such as the buffers and images beside a glTF figure.
    std::vector<std::string> takenIn;
    /// The sound events that `files` define, which a cue may play.
    std::vector<std::string> soundEvents;
};

/// Paths are relative to `assetsFolder`, from which a baker may read whatever else it needs. `onNote` may be empty.
Baked Bake(AssetFile source, const std::string& assetsFolder, const NoteSink& onNote = {});

/// The key of the asset that `path` is made into, or of the main one where a baker makes several: "Art/Hero.skin.glb"
/// gives "Art/Hero", as does "Art/Hero.png".
std::string KeyOfBaked(std::string_view path);

} // namespace orrin::content
