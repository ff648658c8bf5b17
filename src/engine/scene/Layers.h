#pragma once

#include <string_view>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// Bit n stands for layer n.
using LayerMask = uint32_t;

/// The table of named layers.
namespace Layers {

inline constexpr int k_Count = 32;
inline constexpr LayerMask k_All = ~LayerMask{0};

inline constexpr std::string_view k_Names[] = {
    "Default", "Terrain",  "CameraRaycast",  "SceneRender",   "ShadowDisable", "Collider", "UIModel",
    "HUDUI",   "HUDWorld", "StaticObstacle", "SceneViewOnly", "WorldCanvas",   "UI",
};

/// -1 for a name that no layer has.
constexpr int NumberOf(std::string_view name) {
    for (size_t i = 0; i < std::size(k_Names); ++i) {
        if (k_Names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

/// Empty for a number that is no layer.
constexpr LayerMask MaskOf(int layer) {
    return layer >= 0 && layer < k_Count ? LayerMask{1} << layer : 0;
}

} // namespace Layers

} // namespace orrin::engine
