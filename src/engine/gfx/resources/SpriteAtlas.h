#pragma once

#include "engine/assets/AssetKey.h"
#include "engine/gfx/resources/Sprite.h"

namespace orrin::engine {

/// Named sprites that share a texture. Each has the fields of a `Sprite` but for the texture:
///
///     { "$type": "SpriteAtlas", "texture": "UI/IconSheet", "sprites": [{ "name": "Gold", "rect": [0, 0, 32, 32] }] }
class SpriteAtlas final : public Asset, public IAssetParts {
public:
    static void Describe(TypeBuilder<SpriteAtlas>& type);

    SpriteAtlas() = default;
    explicit SpriteAtlas(std::vector<AssetRef<Sprite>> sprites) : m_Sprites(std::move(sprites)) {}

    int spriteCount() const { return static_cast<int>(m_Sprites.size()); }
    /// In authored order. They are the atlas's own, shared with everyone who asks.
    const std::vector<AssetRef<Sprite>>& sprites() const { return m_Sprites; }
    /// None when there is no such sprite.
    AssetRef<Sprite> GetSprite(std::string_view name) const;
    /// Whether the sprite is one of these, or a clone of one.
    bool CanBindTo(const Sprite& sprite) const;

private:
    struct Entry {
        static void Describe(TypeBuilder<Entry>& type);

        std::string name;
        std::optional<Rect> rect;
        float4 border{};
        std::optional<float2> pivot;
        float pixelsPerUnit = Sprite::k_DefaultPixelsPerUnit;
    };

    AssetRef<Asset> FindPart(std::string_view name) override { return GetSprite(name); }
    void OnLoaded() override;
    void OnUnload() override;

    AssetRef<Texture> m_Texture;
    std::vector<Entry> m_Entries;
    std::vector<AssetRef<Sprite>> m_Sprites;
};

} // namespace orrin::engine
