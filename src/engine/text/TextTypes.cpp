#include "engine/text/TextTypes.h"

#include "engine/assets/AssetKinds.h"
#include "engine/base/Error.h"
#include "engine/text/BasicText.h"
#include "engine/text/InputField.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextSpriteAsset.h"
#include "engine/text/font/Font.h"

namespace orrin::engine {
namespace {

AssetCreator DecodeFont(AssetFile file) {
    try {
        const auto face = std::make_shared<FontFace>(std::move(file.bytes));
        return [face](const AssetResolver&) -> AssetRef<Asset> { return MakeAsset<Font>(face); };
    } catch (const FormatError& error) {
        throw FormatError(file.path + ": " + error.what());
    }
}

} // namespace

void RegisterTextTypes() {
    TypeRegistry::Register<BasicText, DistanceFieldText, Font, InputField, TextMesh, TextSpriteAsset>();
    for (const char* ending : {".ttf", ".otf", ".ttc"}) {
        AssetKinds::Add(ending, DecodeFont, &TypeOf<Font>);
    }
}

} // namespace orrin::engine
