// A JSON file from a bundle that names its type in "$type", loaded as that asset as a load does, then destroyed. It may
// be any asset of the framework's, with any fields; a reference to another asset by its key finds none, as in a bundle
// that lacks it, so that only assets written inside the file are made with it. The asset is of the type named.
#include "engine/base/json/Json.h"
#include "engine/host/FrameLoop.h"
#include "fuzz/Harness.h"

namespace orrin::fuzz {
namespace {

constexpr std::string_view k_Path = "Tables/Effects.json";

std::optional<std::string> TypeNamedIn(std::string_view text) {
    const JsonDocument document(text, std::string(k_Path));
    const std::optional<JsonValue> type =
        document.root().kind() == JsonValue::Kind::Object ? document.root().Find("$type") : std::nullopt;
    return type && type->kind() == JsonValue::Kind::Text ? std::optional(type->AsText()) : std::nullopt;
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    AssetRef<Asset> asset;
    if (!Parses<FormatError>([&] { asset = LoadAsset(k_Path, input); })) {
        return;
    }
    if (const std::optional<std::string> type = TypeNamedIn(AsText(input))) {
        Check(asset->typeName() == *type, "a file with a type gives an asset of that type");
    }
    asset->Destroy();
    FrameLoop::RunFrame();
}

} // namespace orrin::fuzz
