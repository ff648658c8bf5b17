#pragma once

#include <algorithm>

#include "engine/base/files/Files.h"

namespace orrin::test {

/// An outline font of the system's, whose tables lie in the file in the order of their names.
inline constexpr const char* k_SansFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// The font less its last bytes, as a download cut short leaves it: the hinting table "prep" runs past the end, which
/// the outline library passes over.
inline Bytes CutFont() {
    constexpr size_t k_Lost = 1000;
    Bytes font = Files::ReadBytes(k_SansFont);
    font.resize(font.size() - k_Lost);
    return font;
}

/// The font with most of its outlines overwritten: it opens, and claims glyphs that it cannot draw, among them "T".
inline Bytes DamagedFont() {
    constexpr size_t k_OutlinesFrom = 60'000;
    constexpr size_t k_OutlinesTo = 600'000;
    constexpr uint8_t k_Junk = 0xFF;
    Bytes font = Files::ReadBytes(k_SansFont);
    std::fill(font.begin() + k_OutlinesFrom, font.begin() + k_OutlinesTo, k_Junk);
    return font;
}

} // namespace orrin::test
