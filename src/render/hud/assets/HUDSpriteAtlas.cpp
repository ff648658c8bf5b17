/*
 * Builds, once at construction, a table of sprite records by name and the mapping texture with
 * nine entries for each sprite. Lookups then read the table, while SetupMaterial hands both
 * textures to a group's material.
 */
#include "render/hud/assets/HUDSpriteAtlas.h"

#include "core/util/Util.h"
#include "engine/base/strings/Text.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/SpriteAtlas.h"
#include "render/StaticShaderID.h"

namespace orrin {

std::string HUDSpriteAtlas::NameOf(const Sprite& sprite) {
    return Text::Replace(sprite.name(), "(Clone)", "");
}

HUDSpriteAtlas::HUDSpriteAtlas(AssetRef<SpriteAtlas> atlas)
    : m_AtlasAsset(std::move(atlas)), m_AtlasAssetKey("Atlas/" + m_AtlasAsset->name()) {
    Init();
}

void HUDSpriteAtlas::Init() {
    constexpr int32_t k_MinSide = 8;
    const std::vector<AssetRef<Sprite>>& sprites = m_AtlasAsset->sprites();
    const auto entryCount = static_cast<float>(HUDSprite::UV_MAPPING_COUNT * sprites.size());
    // The smallest square that holds the entries: 10 sprites need 90 and get a side of 10, while 5
    // need 45 and get the minimum of 8.
    const int32_t side = m_MappingTextureSize = Max(k_MinSide, CeilToInt(std::sqrt(entryCount)));
    if (sprites.empty()) {
        return;
    }
    std::vector<Color> pixels(static_cast<size_t>(side) * side, k_Clear);
    for (int32_t i = 0; i < std::ssize(sprites); ++i) {
        // A missing sprite still uses up its number, so its nine entries stay clear.
        if (!sprites[i]) {
            continue;
        }
        if (!m_AtlasTexture) {
            m_AtlasTexture = sprites[i]->texture();
        }
        const HUDSprite record(i, side, sprites[i]);
        record.SetupUVMapping(pixels, sprites[i]->outerUV());
        const std::string name = NameOf(*sprites[i]);
        // With an atlas named Main, the sprite coin is found as "coin" and as "Atlas/Main[coin]".
        // A later sprite of the same name replaces the earlier record.
        m_SpriteMap[name] = record;
        m_SpriteMap[m_AtlasAssetKey + '[' + name + ']'] = record;
    }
    m_AtlasMappingTexture = CreateMappingTexture(side, "HUDAtlasMapping_" + m_AtlasAsset->name());
    m_AtlasMappingTexture->SetPixels(pixels);
    m_AtlasMappingTexture->Apply();
}

bool HUDSpriteAtlas::TryGetSpriteInfo(const std::string& spriteName, HUDSprite& sprite) const {
    const auto found = spriteName.empty() ? m_SpriteMap.end() : m_SpriteMap.find(spriteName);
    // A miss overwrites the caller's record with an empty one, so nothing from an earlier lookup
    // remains in it.
    sprite = found != m_SpriteMap.end() ? found->second : HUDSprite();
    return found != m_SpriteMap.end();
}

bool HUDSpriteAtlas::ContainsSprite(const Sprite& sprite) const {
    return m_AtlasAsset && m_AtlasAsset->CanBindTo(sprite);
}

void HUDSpriteAtlas::SetupMaterial(Material& material) const {
    material.SetTexture(StaticShaderID::ID_HUDSpriteTexture, m_AtlasTexture);
    material.SetTexture(StaticShaderID::ID_HUDSpriteTextureMapping, m_AtlasMappingTexture);
}

void HUDSpriteAtlas::Dispose() {
    m_SpriteMap.clear();
    Util::Destroy(std::exchange(m_AtlasMappingTexture, nullptr));
    // This texture came from a sprite, so it is let go here, unlike the mapping texture, which was
    // created by Init and is destroyed.
    m_AtlasTexture = nullptr;
    m_AtlasAsset = nullptr;
}

} // namespace orrin
