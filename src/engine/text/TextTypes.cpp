#include "engine/text/TextTypes.h"

#include <fmt/format.h>

#include "engine/assets/AssetKinds.h"
#include "engine/base/Error.h"
#include "engine/base/app/Console.h"
#include "engine/text/BasicText.h"
#include "engine/text/InputField.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextSpriteAsset.h"
#include "engine/text/font/Font.h"

namespace orrin::engine {
namespace {

AssetCreator DecodeFont(AssetFile file) {
    std::shared_ptr<FontFace> face;
    try {
        face = std::make_shared<FontFace>(std::move(file.bytes));
    } catch (const FormatError& error) {
        throw FormatError(file.path + ": " + error.what());
    }
    // Most of a font cut short may still show, and the content tool has refused it already: the player goes on.
    try {
        face->CheckTables();
    } catch (const FormatError& error) {
        Console::Warning(fmt::format("{}: {} Some of its glyphs show empty.", file.path, error.what()));
    }
    return [face](const AssetResolver&) -> AssetRef<Asset> { return MakeAsset<Font>(face); };
}

} // namespace

void RegisterTextTypes() {
    TypeRegistry::Register<BasicText, DistanceFieldText, Font, InputField, TextMesh, TextSpriteAsset>();
    for (const char* ending : {".ttf", ".otf", ".ttc"}) {
        AssetKinds::Add(ending, DecodeFont, &TypeOf<Font>);
    }
}

} // namespace orrin::engine
