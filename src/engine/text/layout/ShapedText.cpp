/*
 * Turns a marked-up text into a flat list of characters with boxes, texture coordinates and line
 * metrics, measured from a pen that is not yet placed. Shape walks the text once: a TagReader
 * takes a valid tag off the front and changes its own state, and whatever is no tag becomes a
 * character in that state. Glyphs and sprites share one list of sheets, to which characters refer
 * by index. MakeEllipsis relies on the style that the last Shape kept.
 */
#include "engine/text/layout/ShapedText.h"

#include "engine/base/strings/Text.h"
#include "engine/gfx/resources/Texture.h"
#include "engine/text/font/Font.h"
#include "engine/text/layout/TagReader.h"

namespace orrin::engine {
namespace {

constexpr char32_t k_Picture = U'\uFFFC';
constexpr float k_ItalicSlant = 0.2f;
constexpr float k_SpacesPerTab = 4;
/// These two are shares of the font size: how far a bold outline moves out, and how far a sprite hangs below the
/// baseline.
constexpr float k_BoldGrowth = 0.02f;
constexpr float k_SpriteDrop = 0.15f;

/// Controls, the soft hyphen, joiners, direction marks and variation selectors.
bool TakesNoRoom(char32_t code) {
    return (code < U' ' && code != U'\t') || (code >= U'\x7F' && code <= U'\x9F') || code == U'\u00AD' ||
           (code >= U'\u200B' && code <= U'\u200F') || code == U'\u2060' || (code >= U'\uFE00' && code <= U'\uFE0F') ||
           code == U'\uFEFF';
}

void SetEmptySquare(TextCharacter& character, float side) {
    character.advance = side;
    character.ascent = Max(character.ascent, side);
    character.quad = {0, 0, side, side};
}

} // namespace

void ShapedText::Shape(std::u16string_view text, const TextStyle& style) {
    // A request for a sprite asset runs other code, which may change the text and the style that were passed in.
    std::u16string source = std::move(m_Scratch);
    source = text;
    m_Style = style;
    // The font has to be settled before the first MakeBlank, which dereferences it without a
    // check.
    if (!m_Style.font) {
        m_Style.font = Font::builtIn();
    }
    TagReader tags(m_Style);
    characters.clear();
    sheets.clear();
    blank = MakeBlank(tags);
    sourceLength = source.size();

    for (std::u16string_view rest = source; !rest.empty();) {
        const int sourceIndex = static_cast<int>(source.size() - rest.size());
        const auto add = [&](const TextCharacter& character, int unit = 0) {
            characters.emplace_back(character).sourceIndex = sourceIndex + unit;
        };
        const std::optional<TagReader::Tag> tag = tags.Read(rest);
        if (!tag) {
            const TextCharacter character = MakeCharacter(Text::TakeCodePoint(rest), tags);
            add(character);
            if (character.code > UINT16_MAX) {
                // The second unit's pen comes after the first one's advance, so its box reaches
                // back: with an advance of 20 it starts at -20 and is 20 wide.
                add({.quad = {-character.advance, 0, character.advance, character.ascent}}, 1);
            }
            continue;
        }
        rest.remove_prefix(tag->length);
        // Starting from a blank gives the picture the font's ascent and descent, so a small one
        // does not shrink its line.
        TextCharacter picture = MakeBlank(tags);
        picture.code = k_Picture;
        if (tag->quadSize) {
            SetEmptySquare(picture, *tag->quadSize);
            add(picture);
        } else if (tag->sprite) {
            SetSprite(picture, *tag->spriteAsset, tag->sprite->rect, tag->sprite->scale * tags.fontSize());
            add(picture);
        }
    }
    m_Scratch = std::move(source);
}

// A fresh reader has no open tags, so a cut inside a size or colour tag does not affect the
// result. The call may add a sheet.
TextCharacter ShapedText::MakeEllipsis() {
    return MakeCharacter(U'…', TagReader(m_Style));
}

TextCharacter ShapedText::MakeBlank(const TagReader& tags) const {
    return {.ascent = m_Style.font->ascent() * tags.fontSize(),
            .descent = m_Style.font->descent() * tags.fontSize(),
            .color = tags.color()};
}

TextCharacter ShapedText::MakeCharacter(char32_t code, const TagReader& tags) {
    TextCharacter character = MakeBlank(tags);
    character.code = code;
    if (TakesNoRoom(code)) {
        return character;
    }
    const Glyph* glyph = m_Style.font->FindGlyph(code == U'\u00A0' || code == U'\t' ? U' ' : code);
    SetGlyph(character, glyph ? *glyph : m_Style.font->missingGlyph(), tags);
    if (code == U'\t') {
        character.advance *= k_SpacesPerTab;
    }
    if (!character.isDrawn()) {
        character.quad = {0, 0, character.advance, character.ascent};
    }
    return character;
}

// Works in the font's own units and scales at the end: at size 24 from a font of point size 48,
// the scale is 0.5 and the bold growth 0.96. The advance then gains 0.96, half of it on either
// side of the glyph.
void ShapedText::SetGlyph(TextCharacter& character, const Glyph& glyph, const TagReader& tags) {
    const Font& font = *glyph.font;
    const auto pointSize = static_cast<float>(font.pointSize());
    const float scale = tags.fontSize() / pointSize;
    const float growth = tags.isBold() ? k_BoldGrowth * pointSize : 0;
    character.advance = (glyph.advance + 2 * growth) * scale;
    if (glyph.rectSize.x == 0 || glyph.rectSize.y == 0) {
        return;
    }
    const auto padding = static_cast<float>(font.padding());
    const auto pageSize = static_cast<float>(font.pageSize());
    const float2 bottomLeft = glyph.bearing + float2(growth, -glyph.size.y);
    // Box and texture coordinates widen by the same padding, so the margin around the glyph is
    // drawn too and the two stay matched.
    character.quad = Rect::FromMinMax((bottomLeft - padding) * scale, (bottomLeft + glyph.size + padding) * scale);
    character.uv = Rect::FromMinMax((float2(glyph.rectPosition) - padding) / pageSize,
                                    (float2(glyph.rectPosition + glyph.rectSize) + padding) / pageSize);
    character.slant = tags.isItalic() ? k_ItalicSlant : 0;
    character.fieldRange = 2 * font.spread() / pageSize;
    character.weight = growth / (2 * font.spread());
    character.sheet = SheetIndex({font.page(glyph.page)});
}

// A rectangle of 64 by 32 at height 20 gives a box 40 wide that runs from -3 to 17, so the line is
// asked for at least 17 above the baseline and 3 below.
void ShapedText::SetSprite(TextCharacter& character, const TextSpriteAsset& asset, Rect rect, float height) {
    const float2 textureSize(asset.texture->size());
    character.quad = {0, -k_SpriteDrop * height, height * rect.width / rect.height, height};
    character.uv = Rect::FromMinMax(rect.min() / textureSize, rect.max() / textureSize);
    character.advance = character.quad.width;
    character.ascent = Max(character.ascent, character.quad.yMax());
    character.descent = Max(character.descent, -character.quad.y);
    // White keeps the text's colour and any colour tag off the sprite; only the text's alpha still
    // applies.
    character.color = ToColor32(k_White);
    character.sheet = SheetIndex({asset.texture, true});
}

int ShapedText::SheetIndex(const TextSheet& sheet) {
    const auto index = static_cast<size_t>(std::ranges::find(sheets, sheet) - sheets.begin());
    if (index == sheets.size()) {
        sheets.push_back(sheet);
    }
    return static_cast<int>(index);
}

} // namespace orrin::engine
