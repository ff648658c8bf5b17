/*
 * Finds sprites by atlas and sprite name and hands out one shared record for each, with its uv
 * corners and pixel size. GetSprite tries its own cache, then asks GetAtlas, which tries a second
 * cache before it scans the serialized list. Failures are not cached, so a missing name is
 * searched for again at the next request.
 */
#include "ui/text/TextGraphicSpriteAtlas.h"

#include "core/logging/LOG.h"
#include "engine/gfx/resources/SpriteAtlas.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void TextGraphicSpriteAtlas::Describe(TypeBuilder<TextGraphicSpriteAtlas>& type) {
    type.Base<Asset>().Field("atlasList", &TextGraphicSpriteAtlas::atlasList);
}

AssetRef<SpriteAtlas> TextGraphicSpriteAtlas::GetAtlas(const std::string& atlasName) {
    if (const auto cached = atlasDic.find(atlasName); cached != atlasDic.end()) {
        return cached->second;
    }
    for (const AssetRef<SpriteAtlas>& atlas : atlasList) {
        // An unset list entry is passed over.
        if (atlas && atlas->name() == atlasName) {
            return atlasDic[atlasName] = atlas;
        }
    }
    return nullptr;
}

auto TextGraphicSpriteAtlas::GetSprite(const std::string& atlasName, const std::string& spriteName)
    -> std::shared_ptr<SpriteDataInfo> {
    const std::string key = atlasName + "_" + spriteName;
    if (const auto cached = spriteDataDic.find(key); cached != spriteDataDic.end()) {
        return cached->second;
    }
    const AssetRef<SpriteAtlas> atlas = GetAtlas(atlasName);
    if (!atlas) {
        return nullptr;
    }
    const AssetRef<Sprite> sprite = atlas->GetSprite(spriteName);
    if (!sprite) {
        LOG::ERROR("AdvanceText 图片:" + spriteName + "不在" + atlasName + "图集里");
        return nullptr;
    }
    mainTex = sprite->texture();
    const int2 size(ToInt(sprite->rect().width), ToInt(sprite->rect().height));
    // Callers get a pointer to the cached record itself, so a size written through it shows in
    // later lookups of the sprite.
    return spriteDataDic[key] = std::make_shared<SpriteDataInfo>(SpriteDataInfo{sprite->uv(), size});
}

} // namespace orrin
