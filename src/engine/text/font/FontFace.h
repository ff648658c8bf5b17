#pragma once

#include <memory>
#include <optional>

#include "engine/base/files/ByteStream.h"
#include "engine/io/InputLimits.h"
#include "engine/text/font/GlyphImage.h"

namespace orrin::engine {

/// In pixels, from the pen's place on the baseline.
struct GlyphMetrics {
    /// The top left corner of the glyph's image.
    float2 bearing{};
    float2 size{};
    float advance = 0;
};

/// The outlines of a TrueType or OpenType file; of a collection, the first face. One thread at a time.
class FontFace : NonCopyable {
public:
    /// Throws `FormatError` when the bytes are no scalable font.
    explicit FontFace(Bytes file);
    ~FontFace();

    /// How far a line reaches above and below its baseline, as shares of the font size.
    float ascent() const;
    float descent() const;

    /// Throws `FormatError`, naming the table, when one runs past the end of the file. The face opens all the same, and
    /// draws what the table has lost as empty glyphs.
    void CheckTables() const;

    /// Whether the face claims a glyph for the character, which `Rasterize` can still fail to draw when it is damaged.
    bool Has(char32_t code) const;

    /// Draws how much of each pixel the character covers at a font size in pixels. None when the face lacks it. A glyph
    /// wider or taller than `maxSide` is measured but not drawn: its size is that of its box, and `coverage` is empty.
    std::optional<GlyphMetrics> Rasterize(char32_t code, int fontSize, GlyphImage& coverage,
                                          int maxSide = k_MaxFontPageSize);

private:
    struct Handles;

    Bytes m_File;
    std::unique_ptr<Handles> m_Handles;
};

} // namespace orrin::engine
