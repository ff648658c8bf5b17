#pragma once

#include <array>
#include <string_view>

#include "engine/math/Color.h"

/// The colours and frames of hero and item qualities, which run from 1 to 5, and of ranks.
namespace orrin::ColorUtil {

/// These tables begin with quality 1.
inline constexpr std::array<std::string_view, 5> HeroQualityIMG = {
    "Atlas/Common[img_itemframe_2]", "Atlas/Common[img_itemframe_3]", "Atlas/Common[img_itemframe_4]",
    "Atlas/Common[img_itemframe_5]", "Atlas/Common[img_itemframe_6]"};
inline constexpr std::array<std::string_view, 5> ItemQualityIMG = HeroQualityIMG;
inline constexpr std::array<std::string_view, 5> HeroQualityTxt = {
    "Common_Quality1", "Common_Quality2", "Common_Quality3", "Common_Quality4", "Common_Quality5"};

/// {0} is the rank.
inline constexpr std::string_view RankNumFrameIconKEY = "Atlas/Soldiers[img_lv_{0}]";

inline constexpr std::string_view GColor_Enough = "FFFFFF";
inline constexpr std::string_view GColor_NotEnough = "FF0000";
inline constexpr std::string_view GColor_Black = "000000";
inline constexpr std::string_view GColor_Gray = "808080";

/// "#RRGGBB"; empty for an unknown quality.
std::string_view GetHeroColorHTML(uint32_t quality);
std::string_view GetItemColorHTML(uint32_t quality);
/// White outside the ranks 2 to 6.
std::string_view GetRankColorHTML(int32_t rank);

/// With or without its '#'.
Color HexToColor(std::string_view hex, Color defaultColor);

} // namespace orrin::ColorUtil
