#pragma once

#include <string>
#include <vector>

#include "engine/text/layout/TextCharacter.h"
#include "engine/text/layout/TextSettings.h"

namespace orrin::engine {

class TagReader;
class Texture;
struct Glyph;

/// A texture that some characters of a text are drawn from.
struct TextSheet {
    AssetRef<Texture> texture;
    /// Sprites in their own colours, rather than a font's page.
    bool hasPictures = false;

    bool operator==(const TextSheet&) const = default;
};

/// The first half of laying a text out: its tags are read and its characters are given glyphs, but no places yet.
class ShapedText {
public:
    void Shape(std::u16string_view text, const TextStyle& style);

    std::vector<TextCharacter> characters;
    /// In the order of their first use.
    std::vector<TextSheet> sheets;
    /// A character without width in the text's own style: what an empty line is made of.
    TextCharacter blank;
    size_t sourceLength = 0;

    /// The "…" in the text's own style.
    TextCharacter MakeEllipsis();

private:
    TextCharacter MakeBlank(const TagReader& tags) const;
    TextCharacter MakeCharacter(char32_t code, const TagReader& tags);
    void SetGlyph(TextCharacter& character, const Glyph& glyph, const TagReader& tags);
    void SetSprite(TextCharacter& character, const TextSpriteAsset& asset, Rect rect, float height);
    int SheetIndex(const TextSheet& sheet);

    TextStyle m_Style;
    std::u16string m_Scratch;
};

} // namespace orrin::engine
