#pragma once

#include <unordered_map>

#include "render/hud/assets/HUDRenderAsset.h"
#include "render/hud/assets/HUDSprite.h"

namespace orrin {

namespace engine {
class SpriteAtlas;
}

/// The sprites of an atlas of one page, by their names and by their keys, "Atlas/atlas[name]".
class HUDSpriteAtlas final : public HUDRenderAsset {
public:
    /// The name that a sprite, or any clone of it, is found under.
    static std::string NameOf(const Sprite& sprite);

    explicit HUDSpriteAtlas(AssetRef<SpriteAtlas> atlas);

    /// An unknown name gives a record of zeros.
    bool TryGetSpriteInfo(const std::string& spriteName, HUDSprite& sprite) const;
    bool ContainsSprite(const Sprite& sprite) const;

    /// Neither is there for an empty atlas.
    const AssetRef<Texture>& AtlasTexture() const { return m_AtlasTexture; }
    const AssetRef<Texture>& AtlasMappingTexture() const { return m_AtlasMappingTexture; }
    int32_t MappingTextureSize() const { return m_MappingTextureSize; }

    void SetupMaterial(Material& material) const override;
    void Rebuild() override {}
    void Dispose() override;

private:
    void Init();

    AssetRef<SpriteAtlas> m_AtlasAsset;
    std::string m_AtlasAssetKey;
    std::unordered_map<std::string, HUDSprite> m_SpriteMap;
    AssetRef<Texture> m_AtlasTexture;
    AssetRef<Texture> m_AtlasMappingTexture;
    int32_t m_MappingTextureSize = 0;
};

} // namespace orrin
