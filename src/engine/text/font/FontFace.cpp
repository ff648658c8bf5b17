#include "engine/text/font/FontFace.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/base/Error.h"

namespace orrin::engine {
namespace {

/// The numbers of a font file are big-endian; none past the end is read.
uint32_t ReadBigEndian(std::span<const uint8_t> file, uint64_t offset, int byteCount = 4) {
    if (offset + byteCount > file.size()) {
        throw FormatError("The font's table directory is cut short.");
    }
    uint32_t value = 0;
    for (int i = 0; i < byteCount; ++i) {
        value = (value << 8) | file[offset + i];
    }
    return value;
}

/// Only the plain forms are read here: a compressed one has checks of its own.
void CheckTablesOf(std::span<const uint8_t> file) {
    constexpr uint32_t k_Collection = 0x74746366;                                        // "ttcf"
    constexpr std::array<uint32_t, 3> k_Outlines = {0x00010000, 0x4F54544F, 0x74727565}; // TrueType, "OTTO", "true"
    constexpr uint64_t k_FirstFaceOffset = 12;
    constexpr uint64_t k_TableCountOffset = 4;
    constexpr uint64_t k_DirectorySize = 12;
    constexpr uint64_t k_RecordSize = 16;
    constexpr uint64_t k_RecordOffsetOffset = 8;
    constexpr uint64_t k_RecordLengthOffset = 12;

    const uint32_t version = ReadBigEndian(file, 0);
    if (version != k_Collection && std::ranges::find(k_Outlines, version) == k_Outlines.end()) {
        return;
    }
    const uint64_t face = version == k_Collection ? ReadBigEndian(file, k_FirstFaceOffset) : 0;
    const uint32_t tableCount = ReadBigEndian(file, face + k_TableCountOffset, 2);
    for (uint32_t i = 0; i < tableCount; ++i) {
        const uint64_t record = face + k_DirectorySize + i * k_RecordSize;
        const uint64_t end = uint64_t(ReadBigEndian(file, record + k_RecordOffsetOffset)) +
                             ReadBigEndian(file, record + k_RecordLengthOffset);
        if (end > file.size()) {
            const uint32_t tag = ReadBigEndian(file, record);
            const char name[] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
            throw FormatError(
                fmt::format("The font's table \"{}\" reaches to byte {}, past the end of the file at {}: the "
                            "file is cut short.",
                            name, end, file.size()));
        }
    }
}

/// Positions are in 26.6 fixed point.
constexpr int k_FractionBits = 6;
constexpr FT_Pos k_UnitsPerPixel = FT_Pos{1} << k_FractionBits;

float AdvanceOf(const FT_GlyphSlotRec& glyph) {
    return static_cast<float>(glyph.advance.x) / k_UnitsPerPixel;
}

/// The whole pixels that the outline touches, which are as many as rendering makes or more.
GlyphMetrics BoxOf(const FT_GlyphSlotRec& glyph) {
    FT_BBox box;
    FT_Outline_Get_CBox(&glyph.outline, &box);
    const auto floor = [](FT_Pos position) { return static_cast<float>(position >> k_FractionBits); };
    const auto ceiling = [](FT_Pos position) {
        return static_cast<float>((position + k_UnitsPerPixel - 1) >> k_FractionBits);
    };
    const float2 min(floor(box.xMin), floor(box.yMin));
    const float2 max(ceiling(box.xMax), ceiling(box.yMax));
    return {.bearing = float2(min.x, max.y), .size = max - min, .advance = AdvanceOf(glyph)};
}

} // namespace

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
        // A font cut short is the likelier fault, and says so.
        CheckTablesOf(m_File);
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

void FontFace::CheckTables() const {
    CheckTablesOf(m_File);
}

bool FontFace::Has(char32_t code) const {
    return FT_Get_Char_Index(m_Handles->face, code) != 0;
}

std::optional<GlyphMetrics> FontFace::Rasterize(char32_t code, int fontSize, GlyphImage& coverage, int maxSide) {
    // Hinting suits one size only, and a glyph is shown at all of them.
    constexpr FT_Int32 k_Flags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

    const FT_Face face = m_Handles->face;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0 || FT_Set_Pixel_Sizes(face, 0, fontSize) != 0 || FT_Load_Glyph(face, index, k_Flags) != 0) {
        return std::nullopt;
    }
    const FT_GlyphSlotRec& glyph = *face->glyph;
    if (glyph.format != FT_GLYPH_FORMAT_OUTLINE) {
        return std::nullopt;
    }
    // FreeType allocates the whole box before it draws, and an outline may span 32,767 pixels a side.
    if (const GlyphMetrics box = BoxOf(glyph); Max(box.size.x, box.size.y) > static_cast<float>(maxSide)) {
        coverage.Reset({});
        return box;
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return std::nullopt;
    }
    coverage.Reset(int2(glyph.bitmap.width, glyph.bitmap.rows));
    for (int row = 0; row < coverage.size.y && !coverage.empty(); ++row) {
        std::copy_n(glyph.bitmap.buffer + static_cast<ptrdiff_t>(row) * glyph.bitmap.pitch, coverage.size.x,
                    &coverage.at(0, coverage.size.y - 1 - row));
    }
    return GlyphMetrics{.bearing = float2(glyph.bitmap_left, glyph.bitmap_top),
                        .size = float2(coverage.size),
                        .advance = AdvanceOf(glyph)};
}

} // namespace orrin::engine
