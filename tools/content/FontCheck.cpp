#include "content/FontCheck.h"

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/text/font/FontFace.h"

namespace orrin::content {
namespace {

/// Latin, Greek, Cyrillic, digits and signs, and a few characters of Chinese, Japanese and Korean: a face is asked
/// only for those it claims.
constexpr std::u32string_view k_Sample =
    U"The quick brown fox jumps over the lazy dog. THE QUICK BROWN FOX 0123456789 !?&%@#()[]{}+-=*/\"',.:;"
    U"àéîõüçñß ΑΒΓαβγ АБВабв 的一是不了 あいうアイウ 한국어";
constexpr int k_SampleSize = 48;

} // namespace

void CheckFont(const AssetFile& file) {
    try {
        FontFace face(file.bytes);
        face.CheckTables();
        GlyphImage coverage;
        for (const char32_t code : k_Sample) {
            if (face.Has(code) && !face.Rasterize(code, k_SampleSize, coverage)) {
                throw FormatError(fmt::format("it has a glyph for U+{:04X} but cannot draw it: the file is damaged",
                                              static_cast<uint32_t>(code)));
            }
        }
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}: {}", file.path, error.what()));
    }
}

} // namespace orrin::content
