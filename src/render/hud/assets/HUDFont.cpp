/*
 * Packs glyphs into one texture and records where each lies in a mapping texture. A lookup that
 * misses goes through AddCharacter and CopyGlyph, which reserve space and queue a copy; the pixels
 * arrive when Update works the queue off. Running out of space or entries sets m_NeedRebuild, and
 * the next Update clears the layout, puts the ASCII glyphs back and tells the groups, whose
 * canvases then ask for their characters again.
 */
#include "render/hud/assets/HUDFont.h"

#include "core/logging/LOG.h"
#include "core/util/Util.h"
#include "engine/base/strings/Format.h"
#include "engine/base/strings/Text.h"
#include "engine/gfx/resources/Material.h"
#include "engine/text/font/Font.h"
#include "render/StaticShaderID.h"
#include "render/hud/HUDRenderManager.h"
#include "render/hud/HUDRenderSchema.h"
#include "render/hud/assets/HUDAssetGroup.h"

namespace orrin {
namespace {

/// It maps to the font texture's first pixel, which is kept clear.
constexpr int32_t k_EmptyEntry = 0;

/// The glyph with the field around it, as far as that lies on its page.
PixelRect RegionToCopy(const Glyph& glyph) {
    // The margin counts on both sides: with a padding of 4 it is 5, so a glyph of 20 by 30 well
    // inside its page is copied as 30 by 40.
    const int margin = glyph.font->padding() + HUDFont::k_AtlasPadding;
    const int2 position = Max(glyph.rectPosition - margin, int2(0));
    const int2 size = Min(glyph.font->pageSize() - position, glyph.rectSize + 2 * margin);
    return {position.x, position.y, size.x, size.y};
}

HUDFontCharacterInfo InfoOf(uint32_t code, const Glyph& glyph, int32_t entry, float2 scale) {
    return {.character = static_cast<char16_t>(code),
            .advance = glyph.advance,
            .pointSize = glyph.font->pointSize(),
            .vertexMin = scale * float2(glyph.bearing.x, glyph.bearing.y - glyph.size.y),
            .vertexMax = scale * float2(glyph.bearing.x + glyph.size.x, glyph.bearing.y),
            .uvMapping = HUDRenderAsset::MappingUV(entry, HUDFont::k_FontMappingTextureSize)};
}

} // namespace

// The font must not be null, as its name is read at once. It is declared before the textures, so
// it is already set when the mapping texture is named.
HUDFont::HUDFont(AssetRef<Font> fontAsset)
    : m_FontAsset(std::move(fontAsset)),
      m_FontTexture(MakeAsset<Texture>()),
      m_FontMappingTexture(CreateMappingTexture(k_FontMappingTextureSize, "HUDFontMapping_" + m_FontAsset->name())) {
    LOG::INFO("初始化HUD字体，字体：" + m_FontAsset->name());
    m_FontTexture->SetName("HUDFontTexture_" + m_FontAsset->name());
    Rebuild();
}

// ASCII comes from a table that Rebuild fills, other codes from the map. A failed code is not
// remembered, so asking again tries again, which lets it succeed after a rebuild.
bool HUDFont::GetCahracterInfo(uint32_t code, HUDFontCharacterInfo& info) {
    if (code < k_ASCIICharacterCount) {
        info = m_ASCIICharacters[code];
        return true;
    }
    if (const auto known = m_TotalCharacterInfo.find(code); known != m_TotalCharacterInfo.end()) {
        info = known->second;
        return true;
    }
    return AddCharacter(code, info);
}

bool HUDFont::AddCharacter(uint32_t code, HUDFontCharacterInfo& info) {
    // Entry 0 is reserved and the last of the 16384 stays unused, so 1 to 16382 can be given out.
    const bool hasFreeEntry = m_WriteMappingIndex + 1 < k_MappingCount;
    m_NeedRebuild |= !hasFreeEntry;
    const std::optional<HUDFontCharacterInfo> added = hasFreeEntry ? CopyGlyph(code) : std::nullopt;
    info = added.value_or(HUDFontCharacterInfo{});
    if (added) {
        m_TotalCharacterInfo[code] = info;
    }
    return added.has_value();
}

std::optional<HUDFontCharacterInfo> HUDFont::CopyGlyph(uint32_t code) {
    const Glyph* glyph = m_FontAsset ? m_FontAsset->FindGlyph(code) : nullptr;
    if (!glyph) {
        return std::nullopt;
    }
    // A glyph without pixels, such as a space, takes no room and shares the clear entry, but keeps
    // its advance.
    if (glyph->rectSize.x <= 0 || glyph->rectSize.y <= 0) {
        return InfoOf(code, *glyph, k_EmptyEntry, float2(1));
    }
    const PixelRect source = RegionToCopy(*glyph);
    const int2 size(source.width, source.height);
    const std::optional<int2> position = Allocate(size);
    if (!position) {
        m_NeedRebuild = true;
        LOG::ERROR(Format("字符: {0}，位图尺寸越界,  所属字体:{1}, 大小: ({2},{3})",
                          Text::ToUtf8(std::u16string(1, static_cast<char16_t>(code))), glyph->font->name(), size.x,
                          size.y));
        return std::nullopt;
    }
    m_TextureCopyRequest.push_back({glyph->font->page(glyph->page), source, *position});
    // The quad grows with the copied region: 30 by 40 pixels from a rectangle of 20 by 30 scale
    // the corners by 1.5 and 1.33. The advance is left alone.
    return InfoOf(code, *glyph, AddMapping(*position, size), float2(size) / float2(glyph->rectSize));
}

std::optional<int2> HUDFont::Allocate(int2 size) {
    if (m_WritePixelOffset.x + size.x > k_FontTextureSize) {
        m_WritePixelOffset = {0, m_WritePixelOffset.y + std::exchange(m_MaxPointHeightCurLine, 0) + 1};
    }
    // The width is tested again because a region wider than the texture fits on no line, not even
    // a new one.
    if (size.x > k_FontTextureSize || m_WritePixelOffset.y + size.y > k_FontTextureSize) {
        return std::nullopt;
    }
    m_MaxPointHeightCurLine = Max(m_MaxPointHeightCurLine, size.y);
    return std::exchange(m_WritePixelOffset, m_WritePixelOffset + int2(size.x + 1, 0));
}

int32_t HUDFont::AddMapping(int2 position, int2 size) {
    // Keeps the filter from reaching the neighbours.
    constexpr float k_Inset = 0.6f;
    // Left, bottom, right and top: a region of 30 by 36 at (0, 41) gives 0.6, 41.6, 29.4 and 76.4,
    // which are then divided by 2048.
    const float4 edges(float2(position) + k_Inset, float2(position + size) - k_Inset);
    // Entry 130 lands in column 2 of row 1. MappingUV splits the number in the same way, so both
    // must change together.
    m_FontMappingTexture->SetPixel(m_WriteMappingIndex % k_FontMappingTextureSize,
                                   m_WriteMappingIndex / k_FontMappingTextureSize,
                                   ToColor(edges * k_FontTexturePixelUVSize));
    m_TextureDirty = true;
    return m_WriteMappingIndex++;
}

void HUDFont::RefreshCharacterInfo(float fontSize, float characterSpace, std::span<HUDFontCharacterInfo> characterList,
                                   Rect& boundsRect) {
    // Starting the bounds at zero, and not at the first glyph, is what keeps the pen's start
    // inside them.
    float2 pen{};
    float2 min{};
    float2 max{};
    for (HUDFontCharacterInfo& entry : characterList) {
        HUDFontCharacterInfo info;
        // A point size of 0 marks an empty record, as ASCII codes that the font lacks have. Such
        // an entry gets a quad without area and does not move the pen; its character stays, so a
        // later layout can try it again.
        if (!GetCahracterInfo(entry.character, info) || info.pointSize == 0) {
            entry.vertexMax = entry.vertexMin;
            continue;
        }
        // At size 24, a glyph made for 48 has scale 0.5, so an advance of 30 becomes 15. A
        // characterSpace of 0.1 adds a tenth of that and moves the pen by 16.5.
        const float scale = fontSize / static_cast<float>(info.pointSize);
        entry = info;
        entry.advance *= scale;
        entry.vertexMin = pen + info.vertexMin * scale;
        entry.vertexMax = pen + info.vertexMax * scale;
        min = Min(min, entry.vertexMin);
        max = Max(max, entry.vertexMax);
        pen.x += entry.advance + entry.advance * characterSpace;
    }
    boundsRect = Rect::FromMinMax(min, max);
}

void HUDFont::SetupMaterial(Material& material) const {
    material.SetTexture(StaticShaderID::ID_HUDFontTexture, m_FontTexture);
    material.SetTexture(StaticShaderID::ID_HUDFontTextureMapping, m_FontMappingTexture);
    if (const AssetRef<HUDRenderSchema>& schema = HUDRenderManager::Instance().Schema) {
        schema->SetupMaterialParam(m_FontAsset, material);
    }
}

void HUDFont::Update() {
    // Rebuilding comes first, since it marks the textures dirty and queues copies that the rest of
    // this call carries out. The flag is cleared beforehand, so a shortage during the rebuild is
    // kept for the next Update.
    if (std::exchange(m_NeedRebuild, false)) {
        Rebuild();
    }
    if (!std::exchange(m_TextureDirty, false)) {
        return;
    }
    for (const TextureCopyRequest& request : m_TextureCopyRequest) {
        m_FontTexture->CopyFrom(*request.sourceTexture, request.source, request.destPos);
    }
    m_TextureCopyRequest.clear();
    m_FontMappingTexture->Apply();
}

void HUDFont::Reset() {
    m_WriteMappingIndex = 0;
    m_MaxPointHeightCurLine = 0;
    m_WritePixelOffset = {};
    m_TotalCharacterInfo.clear();
    m_ASCIICharacters.fill({});
    // Queued copies aim at places in the old layout and would land on new glyphs.
    m_TextureCopyRequest.clear();
}

void HUDFont::Rebuild() {
    Reset();
    m_FontTexture->Reinitialize(k_FontTextureSize, k_FontTextureSize, TextureFormat::R8);
    m_FontMappingTexture->Reinitialize(k_FontMappingTextureSize, k_FontMappingTextureSize, TextureFormat::RGBAHalf);
    // The first pixel that is written gives a texture all its others too, as zeros.
    m_FontMappingTexture->SetPixel(0, 0, k_Clear);
    m_FontTexture->SetPixel(0, 0, k_Clear);
    m_FontTexture->Apply(false);
    // Entry 0 and the first pixel stay clear for glyphs without pixels, so both counters start one
    // further on.
    m_WriteMappingIndex = k_EmptyEntry + 1;
    m_WritePixelOffset.x = 1;
    m_TextureDirty = true;
    for (uint32_t code = 0; code < k_ASCIICharacterCount; ++code) {
        m_ASCIICharacters[code] = CopyGlyph(code).value_or(HUDFontCharacterInfo{});
    }
    // The groups come last, because their canvases may ask for glyphs at once and need the
    // finished layout. Counting by index holds up if the list grows meanwhile.
    for (size_t i = 0; i < m_UsedAssetGroup.size(); ++i) {
        m_UsedAssetGroup[i]->OnFontRebuild();
    }
}

void HUDFont::Dispose() {
    Reset();
    Util::Destroy(std::exchange(m_FontTexture, nullptr));
    Util::Destroy(std::exchange(m_FontMappingTexture, nullptr));
    m_FontAsset = nullptr;
}

} // namespace orrin
