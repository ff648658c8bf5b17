/*
 * Times producing the distance field of a character not asked for before, through Font and through
 * FreeType directly. Both walk the same scattered sequence of Han characters from HanAt.
 */
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include "engine/text/font/Font.h"
#include "support/Bench.h"

namespace orrin::bench {
namespace {

constexpr char32_t k_FirstHan = U'\u4E00';
constexpr char32_t k_HanCount = 20000;
/// Coprime with the count, so that a few steps already meet simple and crowded characters alike.
constexpr char32_t k_Stride = 7919;

char32_t HanAt(uint32_t index) {
    // Steps 0, 1, 2 and 3 give the offsets 0, 7919, 15838 and 3757. Reducing the index first keeps
    // the product within 32 bits, however long the run.
    return k_FirstHan + index % k_HanCount * k_Stride % k_HanCount;
}

void NewGlyph(benchmark::State& state) {
    AssetRef<Font> font;
    uint32_t index = 0;
    Measure(state, [&] {
        // After 20,000 steps the sequence repeats, so a fresh font is needed for glyphs to be new
        // again. Index 0 also passes, which makes the first font.
        if (index % k_HanCount == 0) {
            font = MakeAsset<Font>();
        }
        benchmark::DoNotOptimize(font->FindGlyph(HanAt(index++)));
    });
}

void NewGlyphByFreeType(benchmark::State& state) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Init_FreeType(&library);
    FT_New_Face(library, Font::k_BuiltInPath, 0, &face);
    FT_Set_Pixel_Sizes(face, 0, Font::builtIn()->pointSize());
    const int spread = Font::builtIn()->padding();
    FT_Property_Set(library, "bsdf", "spread", &spread);
    uint32_t index = 0;
    Measure(state, [&] {
        FT_Load_Char(face, HanAt(index++), FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
        // The glyph is already a bitmap here, so FreeType's "bsdf" renderer converts it, with the
        // spread set above.
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF);
    });
    FT_Done_FreeType(library);
}

ORRIN_BENCHMARK("Text/NewGlyph", NewGlyph);
ORRIN_BENCHMARK("Text/NewGlyph/baseline", NewGlyphByFreeType);

} // namespace
} // namespace orrin::bench
