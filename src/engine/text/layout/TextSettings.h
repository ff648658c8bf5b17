#pragma once

#include <optional>

#include "engine/canvas/layout/Alignment.h"
#include "engine/math/Rect.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {

class Font;
class TextSpriteAsset;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

enum class LineAlignment { Left, Center, Right };

/// Which tags a text may hold. One that is malformed, unknown or closes nothing shows as it is written.
enum class Markup {
    None,
    /// `<b>`, `<i>`, `<color=#RRGGBBAA>` or `<color=name>`, and `<size=N>` (or +N, -N, N%), each up to its closing tag;
    /// and `<quad size=N/>`, an empty square.
    Basic,
    /// Those, and `<sprite=index>`, `<sprite name="name">`, `<sprite="asset" index=N>`, `<sprite="asset" name="name">`.
    WithSprites,
};

/// What decides a text's characters and their sizes.
struct TextStyle {
    /// None means the built-in font.
    AssetRef<Font> font;
    float fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Markup markup = Markup::Basic;
    /// For the sprite tags that name no asset.
    AssetRef<TextSpriteAsset> spriteAsset;
};

/// What decides where a text's characters go.
struct TextBox {
    Rect rect;
    Alignment anchor = Alignment::UpperLeft;
    /// Of the lines among themselves; by default that of the anchor.
    std::optional<LineAlignment> lineAlignment;
    /// A factor on the distance between baselines.
    float lineSpacing = 1;
    bool wraps = false;
    /// The text ends before the first line that reaches below the rectangle. The first line always shows.
    bool cutsAtBottom = false;
    /// The text ends before the first character that reaches past the rectangle's width.
    bool cutsAtSide = false;
    /// A text that is cut ends in an ellipsis.
    bool marksCut = false;

    bool operator==(const TextBox&) const = default;
};

} // namespace orrin::engine
