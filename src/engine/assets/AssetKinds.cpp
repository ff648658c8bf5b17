/*
 * Maps the endings of file names to decoders and asset types in one table, which RowFor searches
 * for the other functions. A decoder does the parsing that any thread may do and returns a
 * creator, which makes the asset on the main thread. Files that match no row are treated as text
 * throughout.
 */
#include "engine/assets/AssetKinds.h"

#include <map>

#include "engine/assets/TextAsset.h"
#include "engine/base/files/Files.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine::AssetKinds {
namespace {

struct Kind {
    AssetDecoder decode;
    TypeInfo::Getter makes;
};

using Table = std::map<std::string, Kind, std::less<>>;

// Reads the table through KeyOf, so the decoders call it only inside their creators, which run on
// the main thread.
std::string NameOf(std::string_view path) {
    return std::string(Paths::FileName(KeyOf(path)));
}

AssetCreator DecodeText(AssetFile file) {
    // Mutable because it gives its bytes away, which is why it can run only once.
    return [bytes = std::move(file.bytes)](const AssetResolver&) mutable -> AssetRef<Asset> {
        return MakeAsset<TextAsset>(std::move(bytes));
    };
}

AssetCreator DecodeTemplate(AssetFile file) {
    // Shared because a `std::function` needs a callable that can be copied.
    const auto json = std::make_shared<JsonDocument>(AsText(file.bytes), file.path);
    return [json](const AssetResolver& findAsset) -> AssetRef<Asset> {
        AssetRef<SceneTemplate> made = SceneTemplate::Read(json->root(), findAsset);
        made->SetName(NameOf(json->source()));
        // An authored root name is kept; otherwise the root takes the template's.
        if (!json->root().Find("name")) {
            made->root()->SetName(made->name());
        }
        return made;
    };
}

AssetCreator DecodeJson(AssetFile file) {
    const auto json = std::make_shared<JsonDocument>(AsText(file.bytes), file.path);
    if (json->root().kind() != JsonValue::Kind::Object || !json->root().Find("$type")) {
        // The bytes are still in `file` here, so the text asset gets the content unchanged.
        return DecodeText(std::move(file));
    }
    return [json](const AssetResolver& findAsset) {
        return ReadAsset(json->root(), {.isStrict = true, .findAsset = findAsset}, NameOf(json->source()));
    };
}

Table& TheTable() {
    // The ".json" row has no type, since only the content tells it.
    static Immortal<Table> table(
        Table{{std::string(k_TemplateEnding), {DecodeTemplate, &TypeOf<SceneTemplate>}}, {".json", {DecodeJson}}});
    return *table;
}

// Tries endings from the first dot of the file name on, so the longest comes first:
// "Bag.template.json" matches ".template.json" before ".json" is tried. Adding other rows leaves
// the returned pointer valid, as a map does not move its elements.
const Table::value_type* RowFor(std::string_view path) {
    const std::string_view name = Paths::FileName(path);
    for (size_t dot = name.find('.'); dot != name.npos; dot = name.find('.', dot + 1)) {
        if (const auto row = TheTable().find(name.substr(dot)); row != TheTable().end()) {
            return &*row;
        }
    }
    return nullptr;
}

} // namespace

void Add(std::string ending, AssetDecoder decode, TypeInfo::Getter makes) {
    TheTable()[std::move(ending)] = {decode, makes};
}

AssetDecoder DecoderFor(std::string_view path) {
    const auto* row = RowFor(path);
    return row ? row->second.decode : DecodeText;
}

const TypeInfo* TypeMadeFrom(std::string_view path) {
    const auto* row = RowFor(path);
    if (!row) {
        return &TypeOf<TextAsset>();
    }
    return row->second.makes ? &row->second.makes() : nullptr;
}

std::vector<std::string> EndingsOf(const TypeInfo& type) {
    std::vector<std::string> endings;
    for (const auto& [ending, kind] : TheTable()) {
        // Rows without a type are passed over, and the map's order keeps the result sorted.
        if (kind.makes && kind.makes().IsA(type)) {
            endings.push_back(ending);
        }
    }
    return endings;
}

// "Door.v2.json" has no row for ".v2.json" but one for ".json", so its key is "Door.v2".
std::string_view KeyOf(std::string_view path) {
    const auto* row = RowFor(path);
    return path.substr(0, path.size() - (row ? row->first.size() : Paths::Extension(path).size()));
}

AssetRef<Asset> Create(std::string_view path, const AssetCreator& create, const AssetResolver& findAsset) {
    AssetRef<Asset> asset = create(findAsset);
    // The creator must return an asset, not null. A name it has already set, such as a template's,
    // is kept.
    if (asset->name().empty()) {
        asset->SetName(NameOf(path));
    }
    return asset;
}

} // namespace orrin::engine::AssetKinds
