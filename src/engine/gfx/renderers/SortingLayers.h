#pragma once

#include <string_view>

#include "engine/base/Prelude.h"

/// The table of sorting layers, lowest first. A layer's id is its place in the table, so ids compare as layers draw.
namespace orrin::engine::SortingLayers {

inline constexpr std::string_view k_Names[] = {
    "Default", "WorldHUDDefault", "HUD", "Normal", "Pop", "Guide", "Loading", "SDK",
};

inline constexpr int k_Default = 0;
inline constexpr int k_Count = static_cast<int>(std::size(k_Names));

constexpr bool IsValid(int id) {
    return id >= 0 && id < k_Count;
}

/// The default layer for a name that no layer has.
constexpr int IdOf(std::string_view name) {
    for (int id = 0; id < k_Count; ++id) {
        if (k_Names[id] == name) {
            return id;
        }
    }
    return k_Default;
}

/// Empty for an id that no layer has.
constexpr std::string_view NameOf(int id) {
    return IsValid(id) ? k_Names[id] : std::string_view();
}

} // namespace orrin::engine::SortingLayers
