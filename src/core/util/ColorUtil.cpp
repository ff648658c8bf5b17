/*
 * Maps qualities and ranks to HTML colours by position in fixed palettes, with a fallback outside
 * them, and parses hex text into a colour.
 */
#include "core/util/ColorUtil.h"

#include <string>

namespace orrin::ColorUtil {
namespace {

using Palette = std::array<std::string_view, 5>;

constexpr Palette k_HeroColors = {"#3E7021", "#1C4B80", "#613696", "#8E6D33", "#7F3438"};
constexpr Palette k_ItemColors = {"#2C8D2B", "#2B4F8D", "#5E2B8D", "#BE7E37", "#BE3A37"};
constexpr Palette k_RankColors = {"#51A848", "#558BD3", "#A652D8", "#D1A93D", "#fc4a4a"};

constexpr int64_t k_FirstQuality = 1;
constexpr int64_t k_FirstColouredRank = 2;

std::string_view Pick(const Palette& palette, int64_t index, std::string_view fallback) {
    return index >= 0 && index < std::ssize(palette) ? palette[index] : fallback;
}

} // namespace

std::string_view GetHeroColorHTML(uint32_t quality) {
    // The constant is 64 bits wide, so quality 0 becomes -1 and gets the fallback instead of
    // wrapping to a huge index.
    return Pick(k_HeroColors, quality - k_FirstQuality, "");
}

std::string_view GetItemColorHTML(uint32_t quality) {
    return Pick(k_ItemColors, quality - k_FirstQuality, "");
}

std::string_view GetRankColorHTML(int32_t rank) {
    // Ranks 2 to 6 have colours; 1 and 7 are white.
    return Pick(k_RankColors, rank - k_FirstColouredRank, "#FFFFFF");
}

Color HexToColor(std::string_view hex, Color defaultColor) {
    // The '#' is optional in the input.
    return ParseColor(std::string(hex.starts_with('#') ? "" : "#").append(hex)).value_or(defaultColor);
}

} // namespace orrin::ColorUtil
