// A font file from a bundle, loaded as an asset, and the glyphs of a text drawn at two sizes through font assets that
// take their outlines from it, as labels draw them. A font opens a collection's first face, so for each further face
// the harness moves that face to the front of the collection's table and draws it too. Every glyph lies within a page
// of its own font. The pages are kept small, since each input fills new ones.
#include "engine/text/font/Font.h"

#include "engine/host/FrameLoop.h"
#include "fuzz/Harness.h"

namespace orrin::fuzz {
namespace {

constexpr std::string_view k_FontPath = "Fonts/Title.ttf";
constexpr std::string_view k_SizesPath = "Fonts/Size.json";
constexpr std::string_view k_Sizes[] = {
    R"({"$type": "Font", "source": "Fonts/Title", "pointSize": 14, "padding": 2, "pageSize": 128})",
    R"({"$type": "Font", "source": "Fonts/Title", "pointSize": 48, "pageSize": 512})",
};
/// Latin, Chinese and Korean, punctuation, and a character that few fonts have.
constexpr std::u32string_view k_Text = U"Keep 城堡 & 성, 1024 — Æ!\U0001F3F0";

constexpr std::string_view k_CollectionTag = "ttcf";
constexpr size_t k_FaceCountAt = 8;
constexpr size_t k_FirstOffsetAt = 12;
constexpr size_t k_OffsetSize = 4;
/// Enough to reach the faces that the table's first slot does not name.
constexpr uint32_t k_MaxFaces = 4;

uint32_t ReadBigEndian(std::span<const uint8_t> bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

uint32_t FaceCount(std::span<const uint8_t> file) {
    if (file.size() < k_FirstOffsetAt || !AsText(file).starts_with(k_CollectionTag)) {
        return 1;
    }
    const auto room = static_cast<uint32_t>((file.size() - k_FirstOffsetAt) / k_OffsetSize);
    return std::min({ReadBigEndian(file.subspan(k_FaceCountAt)), room, k_MaxFaces});
}

/// The collection with the offsets of its first face and of `face` swapped.
Bytes WithFaceFirst(std::span<const uint8_t> file, uint32_t face) {
    Bytes moved(file.begin(), file.end());
    std::swap_ranges(moved.begin() + k_FirstOffsetAt, moved.begin() + k_FirstOffsetAt + k_OffsetSize,
                     moved.begin() + k_FirstOffsetAt + face * k_OffsetSize);
    return moved;
}

void CheckGlyph(const Glyph& glyph, Font& font) {
    Check(glyph.font == &font, "a font without fallbacks draws its own glyphs");
    if (glyph.rectSize == int2(0)) {
        return;
    }
    Check(glyph.page >= 0 && glyph.page < font.pageCount(), "a glyph is on one of its font's pages");
    Check(glm::all(glm::greaterThanEqual(glyph.rectPosition, int2(0))) &&
              glm::all(glm::lessThanEqual(glyph.rectPosition + glyph.rectSize, int2(font.pageSize()))),
          "a glyph lies within its page");
}

void DrawText(Font& font) {
    for (const char32_t code : k_Text) {
        const Glyph* glyph = font.FindGlyph(code);
        CheckGlyph(glyph ? *glyph : font.missingGlyph(), font);
    }
}

void DrawFace(std::span<const uint8_t> file) {
    AssetRef<Asset> loaded;
    if (!Parses<FormatError>([&] { loaded = LoadAsset(k_FontPath, file); })) {
        return;
    }
    Check(dynamic_cast<Font*>(loaded.get()) != nullptr, "a font file gives a font");
    for (const std::string_view size : k_Sizes) {
        const AssetRef<Asset> sized = LoadAsset(k_SizesPath, AsBytes(size), [&](const std::string&) { return loaded; });
        DrawText(*dynamic_cast<Font*>(sized.get()));
        sized->Destroy();
    }
    loaded->Destroy();
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    DrawFace(input);
    for (uint32_t face = 1; face < FaceCount(input); ++face) {
        DrawFace(WithFaceFirst(input, face));
    }
    FrameLoop::RunFrame();
}

} // namespace orrin::fuzz
