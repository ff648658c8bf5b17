#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/files/ByteStream.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {

struct AssetFile {
    /// As it was authored, for error messages.
    std::string path;
    Bytes bytes;
};

/// The main thread's half of a load: makes the asset from what was decoded. It is called at most once, and may be
/// dropped on any thread, so it must not hold an `AssetRef`.
using AssetCreator = std::function<AssetRef<Asset>(const AssetResolver& findAsset)>;

/// The half of a load that runs on any thread. Either half throws for bad content.
using AssetDecoder = AssetCreator (*)(AssetFile file);

/// Which asset a file becomes, by the end of its name. The longest match decides.
///
///     ".template.json"    a `SceneTemplate`
///     ".json"             the asset that its "$type" names; without one, a `TextAsset`
///     no row              a `TextAsset`
///
/// A folder adds its own rows where it registers its types. Main thread only.
namespace AssetKinds {

inline constexpr std::string_view k_TemplateEnding = ".template.json";

/// Replaces a row with the same ending.
void Add(std::string ending, AssetDecoder decode);

AssetDecoder DecoderFor(std::string_view path);

/// The path less its kind's ending, or else less its extension: "UI/Bag.template.json" gives "UI/Bag".
std::string_view KeyOf(std::string_view path);

/// Runs a creator, and names the asset after its file unless it has a name of its own.
AssetRef<Asset> Create(std::string_view path, const AssetCreator& create, const AssetResolver& findAsset);

} // namespace AssetKinds

} // namespace orrin::engine
