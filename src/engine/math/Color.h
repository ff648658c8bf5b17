#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector.h"

namespace orrin::engine {

/// Channels run from 0 to 1, though nothing holds them there. `Color{r, g, b}` is opaque.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    bool operator==(const Color&) const = default;
};

/// Eight bits to a channel, as textures and vertices hold them.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

static_assert(sizeof(Color) == 16 && sizeof(Color32) == 4);

inline constexpr Color k_White{1, 1, 1};
inline constexpr Color k_Black{0, 0, 0};
inline constexpr Color k_Clear{0, 0, 0, 0};

constexpr Color operator+(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

constexpr Color operator-(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

constexpr Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

/// Scales alpha too.
constexpr Color operator*(Color color, float factor) {
    return color * Color{factor, factor, factor, factor};
}

constexpr float4 ToFloat4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

constexpr Color ToColor(float4 channels) {
    return {channels.x, channels.y, channels.z, channels.w};
}

Color ToColor(Color32 color);
/// Clamps and rounds.
Color32 ToColor32(Color color);

/// All three from 0 to 1; the hue wraps around. The result is opaque.
Color FromHsv(float hue, float saturation, float value);

/// By the sRGB curve; alpha is kept.
float GammaToLinear(float channel);
Color GammaToLinear(Color color);
float LinearToGamma(float channel);
Color LinearToGamma(Color color);

/// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA", in either case.
std::optional<Color> ParseColor(std::string_view text);

} // namespace orrin::engine
