#include "engine/text/font/FontFace.h"

#include <freetype/freetype.h>

#include "engine/base/Error.h"

namespace orrin::engine {

/// Each face has a library of its own, so that faces can be opened on any thread.
struct FontFace::Handles {
    ~Handles() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

FontFace::FontFace(Bytes file) : m_File(std::move(file)), m_Handles(std::make_unique<Handles>()) {
    auto& [library, face] = *m_Handles;
    if (FT_Init_FreeType(&library) != 0 ||
        FT_New_Memory_Face(library, m_File.data(), static_cast<FT_Long>(m_File.size()), 0, &face) != 0 ||
        !FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        throw FormatError("The file is not a scalable font.");
    }
}

FontFace::~FontFace() = default;

float FontFace::ascent() const {
    return static_cast<float>(m_Handles->face->ascender) / m_Handles->face->units_per_EM;
}

float FontFace::descent() const {
    return static_cast<float>(-m_Handles->face->descender) / m_Handles->face->units_per_EM;
}

std::optional<GlyphMetrics> FontFace::Rasterize(char32_t code, int fontSize, GlyphImage& coverage) {
    // Hinting suits one size only, and a glyph is shown at all of them.
    constexpr FT_Int32 k_Flags = FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    constexpr float k_UnitsPerPixel = 64;

    const FT_Face face = m_Handles->face;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0 || FT_Set_Pixel_Sizes(face, 0, fontSize) != 0 || FT_Load_Glyph(face, index, k_Flags) != 0) {
        return std::nullopt;
    }
    const FT_GlyphSlotRec& glyph = *face->glyph;
    coverage.Reset(int2(glyph.bitmap.width, glyph.bitmap.rows));
    for (int row = 0; row < coverage.size.y && !coverage.empty(); ++row) {
        std::copy_n(glyph.bitmap.buffer + static_cast<ptrdiff_t>(row) * glyph.bitmap.pitch, coverage.size.x,
                    &coverage.at(0, coverage.size.y - 1 - row));
    }
    return GlyphMetrics{.bearing = float2(glyph.bitmap_left, glyph.bitmap_top),
                        .size = float2(coverage.size),
                        .advance = static_cast<float>(glyph.advance.x) / k_UnitsPerPixel};
}

} // namespace orrin::engine
