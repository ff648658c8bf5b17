#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files/ByteStream.h"
#include "engine/scene/Asset.h"
#include "engine/scene/types/TypeInfo.h"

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

/// Replaces a row with the same ending. `makes` is the type of the assets that `decode` makes, for the content tool's
/// checks of references; null leaves those unchecked.
void Add(std::string ending, AssetDecoder decode, TypeInfo::Getter makes = nullptr);

AssetDecoder DecoderFor(std::string_view path);

/// The type that a file loads as, where its name alone tells: null for ".json", which names its own, and for a row
/// added without one.
const TypeInfo* TypeMadeFrom(std::string_view path);

/// The endings of the files that load as `type` or as a type derived from it, sorted. None for a type that a ".json"
/// file names in its "$type" only.
std::vector<std::string> EndingsOf(const TypeInfo& type);

/// The path less its kind's ending, or else less its extension: "UI/Bag.template.json" gives "UI/Bag".
std::string_view KeyOf(std::string_view path);

/// Runs a creator, and names the asset after its file unless it has a name of its own.
AssetRef<Asset> Create(std::string_view path, const AssetCreator& create, const AssetResolver& findAsset);

} // namespace AssetKinds

} // namespace orrin::engine
