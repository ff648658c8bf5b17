#pragma once

#include <functional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {

class Texture;

/// The pictures that a text can show with a sprite tag. Rectangles are in pixels from the texture's bottom left corner.
///
///     { "$type": "TextSpriteAsset", "texture": "ArtFont/Digits",
///       "sprites": [ { "name": "coin", "rect": [0, 0, 32, 32] } ] }
class TextSpriteAsset : public Asset {
public:
    struct Entry {
        static void Describe(TypeBuilder<Entry>& type);

        std::string name;
        Rect rect;
        /// Its height as a share of the font size.
        float scale = 1;
    };

    /// Is given a hash of the name, and the name.
    using RequestHandler = std::function<AssetRef<TextSpriteAsset>(int32_t hash, const std::string& name)>;

    static void Describe(TypeBuilder<TextSpriteAsset>& type);

    /// Sets who answers a tag that names its asset; null removes the handler.
    static void SetRequestHandler(RequestHandler handler);
    /// Empty without a handler, and when it throws, which is reported.
    static AssetRef<TextSpriteAsset> Request(const std::string& name);

    AssetRef<Texture> texture;
    std::vector<Entry> sprites;
};

} // namespace orrin::engine
