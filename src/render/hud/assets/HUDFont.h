#pragma once

#include <array>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/gfx/device/Formats.h"
#include "engine/math/Rect.h"
#include "render/hud/assets/HUDRenderAsset.h"

namespace orrin {

namespace engine {
class Font;
struct Glyph;
} // namespace engine

/// The corners count from the pen's place on the baseline, in pixels at `pointSize`.
struct HUDFontCharacterInfo {
    char16_t character = 0;
    float advance = 0;
    int32_t pointSize = 0;
    float2 vertexMin{};
    float2 vertexMax{};
    float2 uvMapping{};
};

/// One texture for all the glyphs that labels show, copied on the GPU from the pages of a font and its fallbacks. When
/// it is full, further glyphs are empty until the next `Update`, which starts afresh and has every text laid out again.
class HUDFont final : public HUDRenderAsset {
public:
    static constexpr int32_t k_AtlasPadding = 1;
    static constexpr int32_t k_ASCIICharacterCount = 128;
    static constexpr int32_t k_FontTextureSize = 2048;
    static constexpr float k_FontTexturePixelUVSize = 1.0f / k_FontTextureSize;
    static constexpr int32_t k_FontMappingTextureSize = 128;

    explicit HUDFont(AssetRef<Font> fontAsset);

    /// Adds the glyph when it is new. An ASCII code always answers true, with zeros when the font lacks it.
    bool GetCahracterInfo(uint32_t code, HUDFontCharacterInfo& info);
    bool AddCharacter(uint32_t code, HUDFontCharacterInfo& info);

    /// Lays out a line, of which only each `character` need be set. The bounds hold the pen's start.
    void RefreshCharacterInfo(float fontSize, float characterSpace, std::span<HUDFontCharacterInfo> characterList,
                              Rect& boundsRect);

    const AssetRef<Texture>& FontTexture() const { return m_FontTexture; }
    const AssetRef<Texture>& FontMappingTexture() const { return m_FontMappingTexture; }

    void SetupMaterial(Material& material) const override;
    void Update() override;
    void Rebuild() override;
    void Dispose() override;

private:
    static constexpr int32_t k_MappingCount = k_FontMappingTextureSize * k_FontMappingTextureSize;

    struct TextureCopyRequest {
        AssetRef<Texture> sourceTexture;
        PixelRect source;
        int2 destPos{};
    };

    void Reset();
    std::optional<HUDFontCharacterInfo> CopyGlyph(uint32_t code);
    /// None when the texture is full.
    std::optional<int2> Allocate(int2 size);
    /// Answers the new entry.
    int32_t AddMapping(int2 position, int2 size);

    AssetRef<Font> m_FontAsset;
    AssetRef<Texture> m_FontTexture;
    AssetRef<Texture> m_FontMappingTexture;
    int32_t m_WriteMappingIndex = 0;
    int2 m_WritePixelOffset{};
    int32_t m_MaxPointHeightCurLine = 0;
    std::array<HUDFontCharacterInfo, k_ASCIICharacterCount> m_ASCIICharacters;
    std::unordered_map<uint32_t, HUDFontCharacterInfo> m_TotalCharacterInfo;
    std::vector<TextureCopyRequest> m_TextureCopyRequest;
    bool m_TextureDirty = false;
    bool m_NeedRebuild = false;
};

} // namespace orrin
