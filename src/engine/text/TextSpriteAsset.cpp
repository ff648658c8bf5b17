/*
 * Lists the fields content can set on a sprite asset, and passes requests by name to one handler
 * kept for the whole program.
 */
#include "engine/text/TextSpriteAsset.h"

#include "engine/base/app/Console.h"
#include "engine/gfx/resources/Texture.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

TextSpriteAsset::RequestHandler& CurrentHandler() {
    static Immortal<TextSpriteAsset::RequestHandler> handler;
    return *handler;
}

} // namespace

void TextSpriteAsset::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("name", &Entry::name).Field("rect", &Entry::rect).Field("scale", &Entry::scale);
}

void TextSpriteAsset::Describe(TypeBuilder<TextSpriteAsset>& type) {
    type.Field("texture", &TextSpriteAsset::texture).Field("sprites", &TextSpriteAsset::sprites);
}

void TextSpriteAsset::SetRequestHandler(RequestHandler handler) {
    CurrentHandler() = std::move(handler);
}

AssetRef<TextSpriteAsset> TextSpriteAsset::Request(const std::string& name) {
    AssetRef<TextSpriteAsset> asset;
    // Works on a copy, so a handler that calls SetRequestHandler does not destroy itself while it
    // runs.
    if (const RequestHandler handler = CurrentHandler()) {
        // The hash is cut to 32 bits, so two names can share one.
        RunGuarded([&] { asset = handler(static_cast<int32_t>(std::hash<std::string>()(name)), name); });
    }
    return asset;
}

} // namespace orrin::engine
