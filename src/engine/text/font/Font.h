#pragma once

#include <unordered_map>

#include "engine/scene/Asset.h"
#include "engine/text/font/DistanceTransform.h"
#include "engine/text/font/FontFace.h"

namespace orrin::engine {

class Font;
class Material;
class Texture;

/// A character's picture in a font's atlas. The metrics are in pixels at that font's point size.
struct Glyph : GlyphMetrics {
    /// The font that has it, which may be a fallback of the one that was asked.
    Font* font = nullptr;
    int page = 0;
    /// From the page's bottom left corner, without the padding around it. A blank has no size and is on no page.
    int2 rectPosition{};
    int2 rectSize{};
};

/// Glyphs as signed distance fields, which stay sharp at any scale. Each is drawn into an atlas page when it is first
/// looked up. A ".ttf", ".otf" or ".ttc" file loads as a font with the default settings; to choose them:
///
///     { "$type": "Font", "source": "Fonts/Title", "pointSize": 64, "padding": 7, "pageSize": 1024, "fallbacks": [] }
///
/// Without a source the outlines are the built-in font's. Main thread only.
class Font : public Asset {
public:
    static constexpr const char* k_BuiltInPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    static void Describe(TypeBuilder<Font>& type);

    /// The system's font for Latin, Chinese, Japanese and Korean: text needs no asset.
    static const AssetRef<Font>& builtIn();
    /// What a `TextMesh` draws glyphs with. One serves all fonts, since each draw brings its own page.
    static const AssetRef<Material>& material();

    Font();
    /// For a font file's bytes: `MakeAsset<Font>(std::make_shared<FontFace>(bytes))`.
    explicit Font(std::shared_ptr<FontFace> face);
    ~Font() override;

    /// The font size that the glyphs are drawn at, in pixels.
    int pointSize() const { return m_PointSize; }
    /// How many pixels of its field surround a glyph's rectangle. One more, which is empty, parts it from the next.
    int padding() const { return m_Padding; }
    /// The field is a half on the outline, and reaches 1 inside and 0 outside at this many pixels from it.
    float spread() const { return static_cast<float>(m_Padding + 1); }
    int pageSize() const { return m_PageSize; }
    /// As shares of the font size.
    float ascent() { return face()->ascent(); }
    float descent() { return face()->descent(); }

    /// In this font, then in its fallbacks and theirs; null when none has it. Good while this font lives.
    const Glyph* FindGlyph(char32_t code);
    /// The box that stands for a character which no font has.
    const Glyph& missingGlyph();

    void AddFallback(AssetRef<Font> font) { m_Fallbacks.push_back(std::move(font)); }

    /// Square, with one 8-bit channel. Every glyph that has been looked up is in it, ready to be drawn or copied.
    const AssetRef<Texture>& page(int index) const { return At(m_Pages, index); }
    int pageCount() const { return static_cast<int>(m_Pages.size()); }

private:
    void OnLoaded() override;
    void OnUnload() override;

    const std::shared_ptr<FontFace>& face();
    const Glyph* FindOwnGlyph(char32_t code);
    /// The widest or tallest glyph that a page takes, with its padding.
    int largestGlyph() const;
    /// Warns of a glyph that does not.
    bool FitsOnAPage(char32_t code, const GlyphMetrics& metrics) const;
    /// Puts the field of `m_Coverage`, which fits, on a page.
    std::optional<Glyph> AddGlyph(const GlyphMetrics& metrics);
    int2 Allocate(int2 size);
    void AddPage();

    AssetRef<Font> m_Source;
    int m_PointSize = 48;
    int m_Padding = 5;
    int m_PageSize = 2048;
    std::vector<AssetRef<Font>> m_Fallbacks;

    std::shared_ptr<FontFace> m_Face;
    /// Also remembers the characters that the face lacks.
    std::unordered_map<char32_t, std::optional<Glyph>> m_Glyphs;
    std::optional<Glyph> m_MissingGlyph;
    std::vector<AssetRef<Texture>> m_Pages;
    /// Glyphs fill the last page in rows.
    int2 m_NextFree{};
    int m_RowHeight = 0;
    GlyphImage m_Coverage;
    DistanceTransform m_Transform;
    /// Set while the fallbacks are asked, which may lead back here.
    bool m_IsAskingFallbacks = false;
    /// A damaged face fails glyph after glyph, and one line says so.
    bool m_HasToldOfDamage = false;
};

} // namespace orrin::engine
