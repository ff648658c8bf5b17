#pragma once

#include "engine/math/Color.h"

/// The colours of the sample's models, as gamma values. Alpha is how much of its owner's tint a surface takes.
namespace orrin::sample::art::Palette {

inline constexpr Color32 k_Livery{245, 242, 235, 255};
inline constexpr Color32 k_Skin{244, 196, 160, 0};
inline constexpr Color32 k_Steel{190, 200, 212, 0};
inline constexpr Color32 k_Gold{236, 186, 70, 0};
inline constexpr Color32 k_Leather{112, 76, 52, 0};
inline constexpr Color32 k_Ink{40, 36, 48, 0};

inline constexpr Color32 k_Road{222, 198, 146, 0};
inline constexpr Color32 k_Pond{98, 168, 208, 0};
inline constexpr Color32 k_Stone{214, 206, 192, 0};
inline constexpr Color32 k_Slate{70, 112, 176, 0};
inline constexpr Color32 k_Tile{198, 92, 66, 0};
inline constexpr Color32 k_Plaster{246, 234, 208, 0};
inline constexpr Color32 k_Needles[] = {{62, 130, 84, 0}, {84, 150, 80, 0}, {48, 112, 84, 0}};

} // namespace orrin::sample::art::Palette
