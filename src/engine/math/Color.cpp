/*
 * Converts colours between float and byte channels, between gamma and linear light, and from HSV
 * or hex text. Float channels may stray outside 0 to 1 until `ToByte` saturates them. Alpha takes
 * no part in the sRGB curve.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace orrin::engine {
namespace {

constexpr float k_ByteMax = 255;

// The sRGB curve is a straight toe followed by an offset power.
constexpr float k_ToeEndInGamma = 0.04045f;
constexpr float k_ToeSlope = 12.92f;
constexpr float k_Offset = 0.055f;
constexpr float k_Exponent = 2.4f;

// `ToInt` saturates, so 1.2 becomes 306 and then 255, while a negative channel or a NaN gives 0.
uint8_t ToByte(float channel) {
    return ToInt<uint8_t>(Round(channel * k_ByteMax));
}

/// The `index`th field of `bits` bits, counted from the low end, as a fraction of its greatest value.
float ChannelOf(uint32_t packed, int index, int bits) {
    // `bits` must stay below 32, or the shift is undefined. Dividing by the mask makes a full
    // field exactly 1 at either width.
    const uint32_t mask = (1u << bits) - 1;
    return static_cast<float>(packed >> (index * bits) & mask) / static_cast<float>(mask);
}

} // namespace

Color ToColor(Color32 color) {
    return ToColor(float4(color.r, color.g, color.b, color.a) / k_ByteMax);
}

Color32 ToColor32(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color FromHsv(float hue, float saturation, float value) {
    constexpr float k_Sectors = 6;
    const auto channel = [=](float sectorOffset) {
        // Each channel is the same trapezoid over six sectors, shifted by its offset. For hue 0
        // red lands on sector 5, where `4 - sector` clamps to 0 and leaves the full `value`; green
        // on 3 and blue on 1 both clamp to 1 and drop to `value * (1 - saturation)`.
        const float sector = Repeat(hue * k_Sectors + sectorOffset, k_Sectors);
        return value * (1 - saturation * Clamp01(Min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

float GammaToLinear(float channel) {
    return channel <= k_ToeEndInGamma ? channel / k_ToeSlope
                                      : std::pow((channel + k_Offset) / (1 + k_Offset), k_Exponent);
}

Color GammaToLinear(Color color) {
    return {GammaToLinear(color.r), GammaToLinear(color.g), GammaToLinear(color.b), color.a};
}

float LinearToGamma(float channel) {
    // The toe ends at 0.04045 / 12.92, about 0.0031, on the linear side. Written this way, the
    // power branch maps 1 to exactly 1.
    return channel <= k_ToeEndInGamma / k_ToeSlope ? channel * k_ToeSlope
                                                   : (std::pow(channel, 1 / k_Exponent) - 1) * (1 + k_Offset) + 1;
}

Color LinearToGamma(Color color) {
    return {LinearToGamma(color.r), LinearToGamma(color.g), LinearToGamma(color.b), color.a};
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    uint32_t packed = 0;
    // A stray character stops the parse early. Empty or overlong digits can pass here, but the
    // length checks below turn them away.
    if (std::from_chars(digits.begin(), digits.end(), packed, 16).ptr != digits.end()) {
        return std::nullopt;
    }
    if (digits.size() == 8) {
        return Color{ChannelOf(packed, 3, 8), ChannelOf(packed, 2, 8), ChannelOf(packed, 1, 8),
                     ChannelOf(packed, 0, 8)};
    }
    if (digits.size() == 3 || digits.size() == 6) {
        // "#F80" has 4-bit fields, 15, 8 and 0 out of 15, giving 1, 0.533 and 0; alpha keeps its
        // default of 1.
        const int bits = digits.size() == 3 ? 4 : 8;
        return Color{ChannelOf(packed, 2, bits), ChannelOf(packed, 1, bits), ChannelOf(packed, 0, bits)};
    }
    return std::nullopt;
}

} // namespace orrin::engine
