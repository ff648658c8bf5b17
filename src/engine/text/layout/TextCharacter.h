#pragma once

#include <array>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace orrin::engine {

/// One 16-bit unit outside the tags, or one picture, of a laid-out text. Lengths are in the text's local units.
struct TextCharacter {
    static constexpr int k_NoSheet = -1;

    struct Corner {
        float2 position;
        float2 uv;
    };

    bool isDrawn() const { return sheet != k_NoSheet; }

    /// Bottom left, top left, top right, bottom right.
    std::array<Corner, 4> corners() const {
        const auto corner = [this](float2 share) {
            const float2 offset = quad.min() + quad.size() * share;
            return Corner{pen + offset + float2(slant * offset.y, 0), uv.min() + uv.size() * share};
        };
        return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    }

    /// What the text shaders take as a corner's UV set 0.
    float4 GlyphValues(const Corner& corner) const { return {corner.uv, fieldRange, weight}; }

    /// A colour tag replaces the text's colour, but fades with it.
    Color32 ColorIn(Color textColor) const {
        return ToColor32(color ? ToColor(*color) * Color{1, 1, 1, textColor.a} : textColor);
    }

    /// U+FFFC for a picture; 0 for the second unit of a pair, which shares the first one's box and draws nothing.
    char32_t code = 0;
    /// Where it stands in the text as it was given, in 16-bit units.
    int sourceIndex = 0;
    /// Its place on the baseline.
    float2 pen{};
    float advance = 0;
    /// How much room it asks of its line, above and below the baseline.
    float ascent = 0;
    float descent = 0;

    /// From the pen. That of a blank is the room it takes; only that of a control character is a point.
    Rect quad;
    float slant = 0;
    /// Which of the layout's sheets `uv` is on.
    int sheet = k_NoSheet;
    Rect uv;
    /// The distance, in texture coordinates, over which a glyph's field runs from 0 to 1; 0 for a picture.
    float fieldRange = 0;
    /// What is added to the field to make the glyph bold.
    float weight = 0;
    std::optional<Color32> color;
};

} // namespace orrin::engine
