/*
 * Turns characters into distance-field pictures on atlas pages, on demand. A lookup goes to the
 * font's own cache, then to the face, which rasterizes coverage into a buffer shared between
 * glyphs. The transform makes a field of that coverage, which is copied to the next free place on
 * the last page. Fallbacks are asked only when the font itself has no glyph.
 */
#include "engine/text/font/Font.h"

#include <fmt/format.h>

#include "engine/base/app/Console.h"
#include "engine/base/files/Files.h"
#include "engine/gfx/resources/Material.h"
#include "engine/io/InputLimits.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

/// Empty pixels between the fields of neighbours, and along a page's edges.
constexpr int k_Gap = 1;

/// Draws a hollow box as tall as a capital letter.
GlyphMetrics DrawBox(int pointSize, GlyphImage& coverage) {
    constexpr float2 k_Size{0.5f, 0.7f};
    constexpr float k_Stroke = 0.06f;
    constexpr float k_Margin = 0.08f;
    const auto em = static_cast<float>(pointSize);
    // At 48 pixels the box is 24 by 34, since 33.6 rounds up, with a stroke of 3 and an advance of
    // 31.68.
    const int stroke = CeilToInt(k_Stroke * em);
    const int2 size(glm::ceil(k_Size * em));
    coverage.Reset(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            coverage.at(x, y) = std::min({x, y, size.x - 1 - x, size.y - 1 - y}) < stroke ? UINT8_MAX : 0;
        }
    }
    return {.bearing = float2(k_Margin * em, size.y), .size = float2(size), .advance = (k_Size.x + 2 * k_Margin) * em};
}

} // namespace

void Font::Describe(TypeBuilder<Font>& type) {
    type.Field("source", &Font::m_Source)
        .Field("pointSize", &Font::m_PointSize)
        .Field("padding", &Font::m_Padding)
        .Field("pageSize", &Font::m_PageSize)
        .Field("fallbacks", &Font::m_Fallbacks);
}

const AssetRef<Font>& Font::builtIn() {
    static Immortal<AssetRef<Font>> font;
    // A file that cannot be opened as a font throws before the assignment, so the next call tries
    // again.
    if (!*font) {
        *font = MakeAsset<Font>(std::make_shared<FontFace>(Files::ReadBytes(k_BuiltInPath)));
        (*font)->SetName("Built-in Font");
    }
    return *font;
}

const AssetRef<Material>& Font::material() {
    static const Immortal<AssetRef<Material>> material(MakeAsset<Material>(Shader::Find("Text/Mesh")));
    return *material;
}

Font::Font() = default;
Font::Font(std::shared_ptr<FontFace> face) : m_Face(std::move(face)) {}
Font::~Font() = default;

void Font::OnLoaded() {
    const auto check = [this](std::string_view field, int value, int max) {
        if (value < 1 || value > max) {
            throw FormatError(fmt::format("{}: {}: must be from 1 to {}", name(), field, max));
        }
    };
    // Page size comes first, as the other limits derive from it: 1024 allows a point size up to
    // 512 and a padding up to 128. Below 8, no padding passes.
    check("pageSize", m_PageSize, k_MaxFontPageSize);
    check("pointSize", m_PointSize, m_PageSize / 2);
    check("padding", m_Padding, m_PageSize / 8);
    if (m_Source) {
        m_Face = m_Source->face();
    }
}

void Font::OnUnload() {
    m_Pages.clear();
    m_Fallbacks.clear();
    m_Face.reset();
}

const std::shared_ptr<FontFace>& Font::face() {
    if (!m_Face) {
        // Reads the field, since face() on the built-in font would call itself without end.
        m_Face = builtIn()->m_Face;
    }
    return m_Face;
}

const Glyph* Font::FindGlyph(char32_t code) {
    const Glyph* glyph = FindOwnGlyph(code);
    // The flag ends cycles: when A falls back to B and B to A, the second visit to A looks only at
    // its own glyphs.
    if (glyph || std::exchange(m_IsAskingFallbacks, true)) {
        return glyph;
    }
    for (size_t i = 0; i < m_Fallbacks.size() && !glyph; ++i) {
        glyph = m_Fallbacks[i] ? m_Fallbacks[i]->FindGlyph(code) : nullptr;
    }
    m_IsAskingFallbacks = false;
    return glyph;
}

const Glyph& Font::missingGlyph() {
    if (!m_MissingGlyph) {
        m_MissingGlyph = AddGlyph(DrawBox(m_PointSize, m_Coverage));
    }
    return Deref(m_MissingGlyph);
}

const Glyph* Font::FindOwnGlyph(char32_t code) {
    // The entry goes in before drawing, so a character that fails is neither tried nor warned of
    // again.
    const auto [entry, isNew] = m_Glyphs.try_emplace(code);
    std::optional<Glyph>& glyph = entry->second;
    if (isNew) {
        const std::optional<GlyphMetrics> metrics = face()->Rasterize(code, m_PointSize, m_Coverage, largestGlyph());
        if (metrics) {
            glyph = FitsOnAPage(code, *metrics) ? AddGlyph(*metrics) : std::nullopt;
        } else if (face()->Has(code) && !std::exchange(m_HasToldOfDamage, true)) {
            Console::Warning(
                fmt::format("Font {}: it has a glyph for U+{:04X} but cannot draw it; the file may be damaged", name(),
                            static_cast<uint32_t>(code)),
                this);
        }
    }
    return glyph ? &*glyph : nullptr;
}

int Font::largestGlyph() const {
    // With the defaults this is 2048 - 2 * (5 + 1) = 2036: the field is 2046 wide, and a gap on
    // each side fills the page.
    return m_PageSize - 2 * (m_Padding + k_Gap);
}

bool Font::FitsOnAPage(char32_t code, const GlyphMetrics& metrics) const {
    if (Max(metrics.size.x, metrics.size.y) <= static_cast<float>(largestGlyph())) {
        return true;
    }
    Console::Warning(
        fmt::format("{}: the glyph of U+{:04X} is {} by {} pixels, larger than the {} that its pages of {} "
                    "take, and is left out",
                    name(), static_cast<uint32_t>(code), metrics.size.x, metrics.size.y, largestGlyph(), m_PageSize));
    return false;
}

std::optional<Glyph> Font::AddGlyph(const GlyphMetrics& metrics) {
    // A space has metrics but no pixels. An oversized glyph leaves the coverage empty as well, so
    // FitsOnAPage must have turned it down before this.
    if (m_Coverage.empty()) {
        return Glyph{metrics, this};
    }
    const GlyphImage& field = m_Transform.Run(m_Coverage, m_Padding);
    const int2 position = Allocate(field.size);
    m_Pages.back()->SetPixelData({position.x, position.y, field.size.x, field.size.y}, field.pixels);
    m_Pages.back()->Apply();
    return Glyph{metrics, this, pageCount() - 1, position + m_Padding, m_Coverage.size};
}

int2 Font::Allocate(int2 size) {
    // On a page of 2048, a field 40 wide still fits at x = 2007, but at 2008 it starts a new row
    // above the tallest field of the last.
    if (m_NextFree.x + size.x + k_Gap > m_PageSize) {
        m_NextFree = {k_Gap, m_NextFree.y + std::exchange(m_RowHeight, 0) + k_Gap};
    }
    // Earlier pages are not revisited, so their leftover space stays empty.
    if (m_Pages.empty() || m_NextFree.y + size.y + k_Gap > m_PageSize) {
        AddPage();
    }
    m_RowHeight = Max(m_RowHeight, size.y);
    return std::exchange(m_NextFree, m_NextFree + int2(size.x + k_Gap, 0));
}

void Font::AddPage() {
    m_Pages.push_back(MakeAsset<Texture>(m_PageSize, m_PageSize, TextureFormat::R8));
    m_Pages.back()->SetName(fmt::format("{} Page {}", name(), pageCount() - 1));
    m_NextFree = int2(k_Gap);
    m_RowHeight = 0;
}

} // namespace orrin::engine
