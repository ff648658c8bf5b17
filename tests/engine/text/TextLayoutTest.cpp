/*
 * Checks how text becomes placed characters, from the font file up to finished lines. The font
 * tests build fonts out of JSON fields or bytes, look characters up and read the resulting pages,
 * metrics and warnings. The layout tests go through Lay, which sets the text, arranges it in a box
 * and turns the lines back into a string that shows the breaks. They share one layout object, so
 * what a test reads from it belongs to the latest Lay or WidthOf.
 */
#include "engine/text/layout/TextLayout.h"

#include "engine/assets/AssetKinds.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"
#include "engine/gfx/resources/Texture.h"
#include "engine/scene/types/Describe.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextSpriteAsset.h"
#include "engine/text/font/Font.h"
#include "support/DamagedFonts.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

class TextLayoutTest : public EngineTest {
protected:
    static constexpr float k_Em = 48;

    /// What shows, with '|' between the lines.
    std::string Lay(std::string_view text, const TextBox& box = {}, Markup markup = Markup::Basic) {
        layout.SetText(Text::ToUtf16(text), {.fontSize = k_Em, .markup = markup});
        layout.Arrange(box);
        std::u16string shown;
        for (const TextLayout::Line& line : layout.lines()) {
            shown += &line == layout.lines().data() ? u"" : u"|";
            for (size_t i = line.begin; i < line.end; ++i) {
                // Each entry gives one UTF-16 unit of the source, so an emoji comes back whole
                // only if both halves of its pair have entries. A sprite tag shows as the "<" at
                // which it starts.
                shown += Text::ToUtf16(text)[at(i).sourceIndex];
            }
        }
        return Text::ToUtf8(shown) + (layout.ellipsis() ? "…" : "");
    }

    // Replaces what the layout held. Used in an argument of Lay it is harmless, since arguments
    // are evaluated before Lay begins.
    float WidthOf(std::string_view text) {
        Lay(text);
        return layout.bounds().width;
    }

    const TextCharacter& at(size_t index) const { return At(layout.visibleCharacters(), index); }

    TextLayout layout;
};

AssetRef<Font> ReadFont(std::string_view fields) {
    const JsonDocument json(fmt::format(R"({{"$type": "Font", {}}})", fields));
    return ReadAsset(json.root(), {}).As<Font>();
}

TEST(DistanceTransform, FieldOfADiscIsTheDistanceToItsRim) {
    constexpr float k_Radius = 12.3f;
    constexpr int k_Padding = 5;
    constexpr int k_Samples = 16;
    const float2 center(15.2f, 14.7f);
    GlyphImage disc;
    disc.Reset({30, 30});
    for (int i = 0; i < 30 * 30; ++i) {
        // Counts how many of 16 * 16 points in the pixel lie in the disc. A full pixel has 256,
        // one more than a byte holds, hence the Min below.
        int covered = 0;
        for (int s = 0; s < k_Samples * k_Samples; ++s) {
            const float2 within = (float2(s % k_Samples, s / k_Samples) + 0.5f) / float{k_Samples};
            covered += Distance(float2(i % 30, i / 30) + within, center) < k_Radius;
        }
        disc.pixels[i] = static_cast<uint8_t>(Min(covered, 255));
    }
    GlyphImage field = DistanceTransform().Run(disc, k_Padding);
    ASSERT_EQ(field.size, int2(40));
    for (int i = 0; i < 40 * 40; ++i) {
        const float inside = k_Radius - Distance(float2(i % 40, i / 40) + 0.5f, center + float{k_Padding});
        // Bytes 0 to 255 stand for -6 to 6 pixels, with the rim in the middle, and distances
        // beyond that are clamped. One step is 12 / 255, about 0.05, which is under the tolerance.
        const float stored = (static_cast<float>(field.pixels[i]) / 255 - 0.5f) * 2 * (k_Padding + 1);
        ASSERT_NEAR(stored, Clamp(inside, -k_Padding - 1, k_Padding + 1), 0.15f) << i;
    }
}

TEST_F(TextLayoutTest, GlyphsFillPagesWithoutTouching) {
    const AssetRef<Font> font = ReadFont(R"("pageSize": 256)");
    std::vector<std::pair<int, Rect>> cells;
    for (char32_t code = U'中'; code < U'中' + 40; ++code) {
        const Glyph& glyph = *font->FindGlyph(code);
        // The cell is the glyph with its padding, grown by half a pixel on each side. Two cells
        // that do not overlap thus leave at least a whole pixel between the padded glyphs.
        const Rect cell = Rect::FromMinMax(float2(glyph.rectPosition - font->padding()) - 0.5f,
                                           float2(glyph.rectPosition + glyph.rectSize + font->padding()) + 0.5f);
        EXPECT_TRUE(cell.x > 0 && cell.y > 0 && cell.xMax() < 256 && cell.yMax() < 256);
        for (const auto& [page, other] : cells) {
            EXPECT_FALSE(page == glyph.page && other.Overlaps(cell));
        }
        cells.emplace_back(glyph.page, cell);
    }
    EXPECT_GE(font->pageCount(), 2);
    EXPECT_EQ(font->FindGlyph(U' ')->rectSize, int2(0));
}

TEST_F(TextLayoutTest, LookUpGoesThroughFallbacksEvenInACircle) {
    const AssetRef<Font> font = ReadFont(R"("pointSize": 30)");
    font->AddFallback(Font::builtIn());
    Font::builtIn()->AddFallback(font);
    EXPECT_EQ(font->FindGlyph(U'한')->font, font.get());
    // Neither font has this character, so the search goes round the whole circle and must still
    // come to an end.
    EXPECT_EQ(font->FindGlyph(U'😀'), nullptr);
}

TEST_F(TextLayoutTest, FontFileLoadsAsAFontAndBadContentFails) {
    const AssetDecoder decode = AssetKinds::DecoderFor("Title.ttc");
    // Decoding has two steps: the first reads the bytes and returns a function, and calling that
    // makes the asset. Bad bytes already fail in the first step.
    const AssetRef<Font> font = decode({"Title.ttc", Files::ReadBytes(Font::k_BuiltInPath)})({}).As<Font>();
    EXPECT_EQ(font->FindGlyph(U'中')->advance, k_Em);
    EXPECT_THROW(decode({"Title.ttc", Bytes(99, 1)}), FormatError);
    EXPECT_THROW(ReadFont(R"("padding": 0)"), FormatError);
}

TEST_F(TextLayoutTest, AFontCutShortOrDamagedStillLoadsAndSaysSoOnce) {
    const AssetDecoder decode = AssetKinds::DecoderFor("Sans.ttf");
    const AssetRef<Font> cut = AssetKinds::Create("Sans.ttf", decode({"Sans.ttf", CutFont()}), {}).As<Font>();
    EXPECT_TRUE(cut->FindGlyph(U'T'));
    EXPECT_THAT(console.TakeWarnings(),
                testing::ElementsAre(R"(Sans.ttf: The font's table "prep" reaches to byte 759720, past the end of the )"
                                     "file at 758720: the file is cut short. Some of its glyphs show empty."));

    const AssetRef<Font> font = AssetKinds::Create("Sans.ttf", decode({"Sans.ttf", DamagedFont()}), {}).As<Font>();
    EXPECT_FALSE(font->FindGlyph(U'T'));
    EXPECT_FALSE(font->FindGlyph(U'h'));
    EXPECT_THAT(
        console.TakeWarnings(),
        testing::ElementsAre("Font Sans: it has a glyph for U+0054 but cannot draw it; the file may be damaged"));

    // Cut so short that the outline library cannot open it.
    constexpr size_t k_Stub = 40'000;
    Bytes stub = Files::ReadBytes(k_SansFont);
    stub.resize(k_Stub);
    EXPECT_THAT(
        [&] {
            decode({"Sans.ttf", stub});
        },
        testing::ThrowsMessage<FormatError>(testing::HasSubstr("Sans.ttf: The font's table \"GPOS\" reaches")));
}

/// Big-endian, as a font's tables are.
struct FontBytes {
    FontBytes& U16(uint32_t value) {
        bytes.insert(bytes.end(), {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)});
        return *this;
    }
    FontBytes& U32(uint32_t value) { return U16(value >> 16).U16(value & UINT16_MAX); }
    FontBytes& Zeros(size_t count) {
        bytes.resize(bytes.size() + count);
        return *this;
    }

    Bytes bytes;
};

/// A TrueType font with one glyph, for 'A': a triangle with these corners, in units of which an em has 16.
Bytes FontOfATriangle(std::array<int2, 3> corners) {
    // Builds the seven tables first and the file last, since the directory needs the length of
    // each table. Glyph 0 is empty and stands for missing characters; glyph 1 is the triangle.
    constexpr uint32_t k_Version = 0x10000;
    constexpr uint32_t k_Em = 16;
    FontBytes head, horizontalHeader, maximums, characters, metrics, glyphs, locations;
    // The zero before the last selects short glyph locations, counted in units of two bytes; that
    // is why the location below is a length divided by two.
    head.U32(k_Version).U32(0).U32(0).U32(0x5F0F3CF5).U16(0).U16(k_Em).Zeros(28).U16(2).U16(0).U16(0);
    horizontalHeader.U32(k_Version).U16(12).U16(-4).U16(0).U16(k_Em).Zeros(6).U16(1).Zeros(14).U16(2);
    maximums.U32(k_Version).U16(2).U16(3).U16(1).U16(0).U16(0).U16(2).Zeros(16);
    // One segment maps 'A' to glyph 1, and the last one ends the map.
    characters.U16(0).U16(1).U16(3).U16(1).U32(12);
    characters.U16(4).U16(32).U16(0).U16(4).U16(4).U16(1).U16(0);
    // The two segments, written as ends, a zero, starts, deltas and offsets. A delta is added
    // modulo 65536: 65 + (1 - 65) = 1 for 'A', and 65535 + 1 = 0, the empty glyph, for the last.
    characters.U16('A').U16(UINT16_MAX).U16(0).U16('A').U16(UINT16_MAX).U16(1 - 'A').U16(1).U16(0).U16(0);
    metrics.U16(k_Em).U16(0).U16(k_Em).U16(0);
    glyphs.U16(1).Zeros(8).U16(2).U16(0);
    glyphs.bytes.insert(glyphs.bytes.end(), 3, 1); // each corner on the outline, as two-byte steps from the last
    for (int axis = 0; axis < 2; ++axis) {
        for (size_t i = 0; i < corners.size(); ++i) {
            // The x steps come before the y steps. For (2, 0), (14, 0), (8, 12) they are 2, 12, -6
            // and then 0, 0, 12.
            glyphs.U16(corners[i][axis] - (i == 0 ? 0 : corners[i - 1][axis]));
        }
    }
    // Halved locations need an even length: 14 + 3 + 12 = 29 bytes become 30, and the location is
    // 15.
    glyphs.Zeros(glyphs.bytes.size() % 2);
    locations.U16(0).U16(0).U16(glyphs.bytes.size() / 2);

    // In the order of their tags, as the format requires of the directory.
    const std::pair<const char*, Bytes*> tables[] = {{"cmap", &characters.bytes}, {"glyf", &glyphs.bytes},
                                                     {"head", &head.bytes},       {"hhea", &horizontalHeader.bytes},
                                                     {"hmtx", &metrics.bytes},    {"loca", &locations.bytes},
                                                     {"maxp", &maximums.bytes}};
    FontBytes file;
    file.U32(k_Version).U16(std::size(tables)).U16(64).U16(2).U16(std::size(tables) * 16 - 64);
    size_t offset = file.bytes.size() + std::size(tables) * 16;
    for (const auto& [tag, table] : tables) {
        // Rounded up to four bytes before its length is written, so that the next offset is
        // aligned and matches where the loop below puts that table.
        table->resize((table->size() + 3) / 4 * 4);
        file.U16(tag[0] << 8 | tag[1]).U16(tag[2] << 8 | tag[3]).U32(0).U32(offset).U32(table->size());
        offset += table->size();
    }
    for (const auto& [tag, table] : tables) {
        file.bytes.insert(file.bytes.end(), table->begin(), table->end());
    }
    return file.bytes;
}

TEST_F(TextLayoutTest, AGlyphLargerThanAPageIsLeftOutWithoutBeingDrawn) {
    const auto load = [](std::array<int2, 3> corners) {
        const AssetDecoder decode = AssetKinds::DecoderFor("Huge.ttf");
        return AssetKinds::Create("Huge.ttf", decode({"Huge.ttf", FontOfATriangle(corners)}), {}).As<Font>();
    };
    // At 48 pixels to the em of 16 units, 3 pixels to a unit.
    const AssetRef<Font> small = load({int2(2, 0), int2(14, 0), int2(8, 12)});
    const Glyph* glyph = small->FindGlyph(U'A');
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->rectSize, int2(36));

    // Drawing this one took 2.1 GB, before the page's limit dropped it.
    constexpr int k_Huge = 10'900;
    const AssetRef<Font> huge = load({int2(0), int2(k_Huge, 0), int2(0, k_Huge)});
    EXPECT_EQ(huge->FindGlyph(U'A'), nullptr);
    // A glyph needs its padding and one more pixel on each side of the page.
    const int largest = huge->pageSize() - 2 * (huge->padding() + 1);
    EXPECT_THAT(console.TakeWarnings(),
                testing::ElementsAre(fmt::format("{}: the glyph of U+0041 is 32700 by 32700 pixels, "
                                                 "larger than the {} that its pages of {} take, and "
                                                 "is left out",
                                                 huge->name(), largest, huge->pageSize())));
    GlyphImage coverage;
    FontFace face(FontOfATriangle({int2(0), int2(k_Huge, 0), int2(0, k_Huge)}));
    // Asked directly, the face still returns the size, 3 * 10900 = 32700 pixels, but with this
    // limit it fills in no image.
    EXPECT_EQ(face.Rasterize(U'A', 48, coverage, largest)->size, float2(3 * k_Huge));
    EXPECT_TRUE(coverage.empty());
}

TEST_F(TextLayoutTest, LinesBreakByTheRulesOfEachScript) {
    // Each text is wrapped at the width of widest. A trailing space stays on its line beyond that
    // width; a hyphen is a place to break and a no-break space is not. A word wider than the box
    // breaks between characters, and a line takes at least one even at width zero. A closing mark
    // may not start a line nor an opening bracket end one, so 界 and 「 move down. The Korean text
    // breaks at its space, and a final line break opens an empty line.
    const struct {
        const char *text, *widest, *expected;
    } cases[] = {
        {"one two three", "one two", "one two |three"},
        {"well-known", "well-kno", "well-|known"},
        {"one two\u00A0three", "two three", "one |two\u00A0three"},
        {"mmmmm", "mm", "mm|mm|m"},
        {"mm", "", "m|m"},
        {"你好世界。再见", "你好世界", "你好世|界。再见"},
        {"これは「本」です", "これは「", "これは|「本」で|す"},
        {"안녕 하세요", "안녕 하세", "안녕 |하세요"},
        {"😀😀😀", "😀😀i", "😀😀|😀"},
        {"a\n\nb\n", "mmm", "a\n|\n|b\n|"},
    };
    for (const auto& [text, widest, expected] : cases) {
        EXPECT_EQ(Lay(text, {.rect = {0, 0, WidthOf(widest), 0}, .wraps = true}), expected);
    }
}

TEST_F(TextLayoutTest, TagsNestAndStyleWhatTheyEnclose) {
    EXPECT_EQ(Lay("<color=red>a<color=#00FF0080><size=96>b</size></color><b><i>c</i></b></color>d"), "abcd");
    EXPECT_EQ(at(0).ColorIn(k_Black), (Color32{255, 0, 0}));
    // The tag's alpha is multiplied by that of the base colour: 128 * 0.5 = 64.
    EXPECT_EQ(at(1).ColorIn({0, 0, 0, 0.5f}), (Color32{0, 255, 0, 64}));
    // Closing the inner colour brings back red. Once the outer one closes, d has no colour of its
    // own.
    EXPECT_EQ(at(2).color, at(0).color);
    EXPECT_FALSE(at(3).color);
    EXPECT_FLOAT_EQ(at(1).ascent, 2 * at(0).ascent);
    EXPECT_TRUE(at(2).weight > 0 && at(2).slant > 0 && at(3).weight == 0 && at(3).slant == 0);
}

TEST_F(TextLayoutTest, MalformedTagsAndBrokenTextShowAsWritten) {
    for (const char* text : {"a<b", "1 < 2 > 0", "</b>", "</color>", "<>", "</>", "<color=nope>", "<color>",
                             "<size=-99>", "<size=nan>", "<size=\"", "<quad/>", "<#icons>", "<sprite=0>", "<b x>"}) {
        EXPECT_EQ(Lay(text, {}, Markup::WithSprites), text);
    }
    EXPECT_EQ(Lay("<b>a</b>", {}, Markup::None), "<b>a</b>");
    // FF cannot start a character and E4 lacks the two bytes that must follow it; each becomes one
    // replacement character.
    EXPECT_EQ(Lay("a\xFF\xE4"), "a\uFFFD\uFFFD");
    Lay("😀");
    EXPECT_TRUE(at(0).isDrawn());
}

TEST_F(TextLayoutTest, SpriteTagAsksTheHandlerForItsAsset) {
    const auto icons = MakeAsset<TextSpriteAsset>();
    // The sprites use the texture of a font page, so a sheet of pictures cannot be told from one
    // of glyphs by its texture alone.
    icons->texture = Font::builtIn()->page(Font::builtIn()->FindGlyph(U'a')->page);
    icons->sprites = {{"gem", {0, 0, 16, 16}}, {"金 币", {16, 0, 32, 16}}};
    TextSpriteAsset::SetRequestHandler(
        [&](int32_t, const std::string& name) { return name == "Icons" ? icons : nullptr; });

    EXPECT_EQ(Lay(R"(a<sprite="Icons" name="金 币"><sprite="Icons" index=0>)", {}, Markup::WithSprites), "a<<");
    // Sprites are scaled to a height of one em, so 32 by 16 becomes two ems wide and 16 by 16 one.
    EXPECT_EQ(at(1).advance, 2 * k_Em);
    EXPECT_EQ(at(2).advance, k_Em);
    EXPECT_TRUE(layout.sheets()[at(1).sheet].hasPictures);
    for (const char* text : {R"(<sprite="Icons" index=2>)", R"(<sprite="Other" index=0>)"}) {
        EXPECT_EQ(Lay(text, {}, Markup::WithSprites), text);
    }
}

TEST_F(TextLayoutTest, BoxCutsAndAnchorsTheText) {
    const Rect rect{10, 20, WidthOf("一二三"), 2.5f * k_Em};
    EXPECT_EQ(Lay("一二三四五六七", {.rect = rect, .wraps = true, .cutsAtBottom = true}), "一二三|四五六");
    EXPECT_EQ(Lay("一二三四五六七", {.rect = rect, .wraps = true, .cutsAtBottom = true, .marksCut = true}),
              "一二三|四五…");
    EXPECT_EQ(Lay("一二三四", {.rect = rect, .cutsAtSide = true}), "一二三");
    EXPECT_EQ(Lay("一二三", {.rect = rect, .cutsAtSide = true, .marksCut = true}), "一二三");

    Lay("一二\n三", {.rect = rect, .anchor = Alignment::LowerRight});
    EXPECT_NEAR(at(3).pen.x + at(3).advance, rect.xMax(), 1e-3f);
    EXPECT_NEAR(at(3).pen.y - at(3).descent, rect.y, 1e-3f);
}

TEST_F(TextLayoutTest, GeneratorCountsUnitsOfTheSource) {
    // The width of 100 takes two characters of 48, and the height of 60 takes one line.
    TextGenerationSettings settings{{.fontSize = k_Em}, {.rect = {0, 0, 100, 60}, .wraps = true, .cutsAtBottom = true}};
    TextGenerator generator;
    generator.Populate("<b></b>一二三四五", settings);
    EXPECT_EQ(generator.lineCount(), 1);
    // The tags count too: 7 units and the two characters that fit.
    EXPECT_EQ(generator.visibleCharacterCount(), 9);

    // With this set the box no longer cuts: there are three lines, the last starting at 7 + 4 =
    // 11, and 7 + 5 = 12 units in all.
    settings.updateBounds = true;
    generator.Populate("<b></b>一二三四五", settings);
    EXPECT_EQ(generator.lineCount(), 3);
    EXPECT_EQ(generator.LineStart(2), 11);
    EXPECT_EQ(generator.visibleCharacterCount(), 12);
    EXPECT_FLOAT_EQ(generator.extents().width, 2 * k_Em);
}

} // namespace
} // namespace orrin::test
