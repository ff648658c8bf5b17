#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {
class SpriteAtlas;
class Texture;
} // namespace orrin::engine

namespace orrin {

/// The atlases that the pictures of a `UIAdvanceText` come from. They have to share one texture.
///
///     { "$type": "TextGraphicSpriteAtlas", "atlasList": ["Atlas/icons"] }
class TextGraphicSpriteAtlas : public Asset {
public:
    struct SpriteDataInfo {
        /// Top left, top right, bottom left, bottom right.
        std::array<float2, 4> uv{};
        /// The sprite's own, until a tag gives another.
        int2 size{};
    };

    static void Describe(TypeBuilder<TextGraphicSpriteAtlas>& type);

    /// Empty when none of that name is listed.
    AssetRef<SpriteAtlas> GetAtlas(const std::string& atlasName);
    /// Shared by all who ask for it. Null when the atlas is not listed, or lacks the sprite, which is logged.
    std::shared_ptr<SpriteDataInfo> GetSprite(const std::string& atlasName, const std::string& spriteName);

    std::vector<AssetRef<SpriteAtlas>> atlasList;
    /// That of the sprite that was cached last.
    AssetRef<Texture> mainTex;

private:
    std::map<std::string, AssetRef<SpriteAtlas>> atlasDic;
    std::map<std::string, std::shared_ptr<SpriteDataInfo>> spriteDataDic;
};

} // namespace orrin
