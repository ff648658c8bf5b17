/*
 * Breaks a shaped text into lines and puts its characters in a box, with y growing upwards.
 * SetText shapes the text and discards the old arrangement; Arrange then breaks it into lines
 * measured from a top of 0, and Place moves them into the rectangle and sets the pens. The lines
 * cover the characters without gaps from the first one, so what a cut leaves visible is a single
 * run that ends where the last line ends.
 */
#include "engine/text/layout/TextLayout.h"

namespace orrin::engine {
namespace {

/// A rectangle that was sized to a text must still hold it after rounding.
constexpr float k_Slack = 0.01f;

/// May hang past the end of a wrapped line.
bool IsBreakingSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\u3000';
}

} // namespace

void TextLayout::SetText(std::u16string_view text, const TextStyle& style) {
    const auto forgetArrangement = [this] {
        m_HasBreaks = false;
        m_Box.reset();
        m_Lines.clear();
        m_Ellipsis.reset();
    };
    // Twice, since the request for a sprite asset may look at this layout, or arrange it, while it is half shaped.
    forgetArrangement();
    m_Text.Shape(text, style);
    forgetArrangement();
}

void TextLayout::Arrange(const TextBox& box) {
    // SetText empties m_Box, and an empty optional differs from every box, so a new text is
    // arranged even in the old rectangle.
    if (m_Box != box) {
        BreakIntoLines(box);
        Place(box);
        m_Box = box;
    }
}

std::span<const TextCharacter> TextLayout::visibleCharacters() const {
    return {m_Text.characters.data(), m_Lines.empty() ? 0 : m_Lines.back().end};
}

int TextLayout::SourceIndexOf(size_t character) const {
    return character < m_Text.characters.size() ? m_Text.characters[character].sourceIndex
                                                : static_cast<int>(m_Text.sourceLength);
}

// Baselines go down from 0: with ascent 10, descent 4 and spacing 1.5, the first lies at -10 and
// the second at -10 - 14 * 1.5 = -31, with its bottom at -35.
void TextLayout::BreakIntoLines(const TextBox& box) {
    const std::vector<TextCharacter>& characters = m_Text.characters;
    const float2 room = box.rect.size() + k_Slack;
    m_Lines.clear();
    m_Ellipsis.reset();
    for (size_t begin = 0;;) {
        Line line = MeasureLine(begin, FindLineEnd(begin, box.wraps ? room.x : k_Infinity));
        line.origin.y = -line.ascent;
        if (!m_Lines.empty()) {
            line.origin.y = m_Lines.back().origin.y - (m_Lines.back().descent + line.ascent) * box.lineSpacing;
            if (box.cutsAtBottom && line.descent - line.origin.y > room.y) {
                // The line that does not fit is not yet in the list. If it is the empty one after
                // a final line feed, no character is lost and no ellipsis is made.
                return begin < characters.size() ? CutLastLine(box) : void();
            }
        }
        m_Lines.push_back(line);
        if (box.cutsAtSide && !box.wraps && line.width > room.x) {
            return CutLastLine(box);
        }
        // After a final line feed the loop goes round once more for an empty line: an "a" with a
        // line feed gives 0 to 2 and then 2 to 2.
        if (line.end == characters.size() && (line.end == begin || characters.back().code != U'\n')) {
            return;
        }
        begin = line.end;
    }
}

size_t TextLayout::FindLineEnd(size_t begin, float maxWidth) {
    const std::vector<TextCharacter>& characters = m_Text.characters;
    float width = 0;
    for (size_t i = begin; i < characters.size(); ++i) {
        const TextCharacter& character = characters[i];
        if (character.code == U'\n') {
            return i + 1;
        }
        width += character.advance;
        // A line takes at least one character however narrow the box, or BreakIntoLines would
        // never advance. Characters without advance stay with what they follow, so a surrogate
        // pair is not split.
        if (width > maxWidth && i > begin && character.advance > 0 && !IsBreakingSpace(character.code)) {
            return FindWrap(begin, i);
        }
    }
    return characters.size();
}

size_t TextLayout::FindWrap(size_t begin, size_t overflowing) {
    // Most labels never wrap, so the rules are consulted only when one does.
    if (!std::exchange(m_HasBreaks, true)) {
        m_Breaks.Find(m_Text.characters);
    }
    for (size_t end = overflowing; end > begin; --end) {
        if (m_Breaks.IsAllowedAfter(end - 1)) {
            return end;
        }
    }
    // A word longer than the line offers no break and is split at the overflow.
    return overflowing;
}

TextLayout::Line TextLayout::MeasureLine(size_t begin, size_t end) const {
    const std::vector<TextCharacter>& characters = m_Text.characters;
    if (begin == end) {
        return {.begin = begin, .end = end, .ascent = m_Text.blank.ascent, .descent = m_Text.blank.descent};
    }
    Line line{begin, end};
    const bool isWrapped = end < characters.size() && characters[end - 1].code != U'\n';
    float pen = 0;
    for (const TextCharacter& character : std::span(characters).subspan(begin, end - begin)) {
        pen += character.advance;
        // At a wrap, blanks leave the width alone until something follows them: with advances of
        // 10, "a b" measures 30 but "a " only 10.
        line.width = isWrapped && IsBreakingSpace(character.code) ? line.width : pen;
        line.ascent = Max(line.ascent, character.ascent);
        line.descent = Max(line.descent, character.descent);
    }
    return line;
}

void TextLayout::CutLastLine(const TextBox& box) {
    if (box.marksCut) {
        m_Ellipsis = m_Text.MakeEllipsis();
    } else if (!box.cutsAtSide || box.wraps) {
        return;
    }
    Line& line = m_Lines.back();
    const size_t oldEnd = std::exchange(line.end, line.begin);
    // The ellipsis takes its room first: with an advance of 12 in a width of 100, eight characters
    // of 10 fit, as 92 + 10 is too much.
    line.width = m_Ellipsis ? m_Ellipsis->advance : 0;
    while (line.end < oldEnd && line.width + m_Text.characters[line.end].advance <= box.rect.width + k_Slack) {
        line.width += m_Text.characters[line.end++].advance;
    }
}

void TextLayout::Place(const TextBox& box) {
    const float2 anchor = FractionsOf(box.anchor);
    const float alignment = box.lineAlignment ? static_cast<float>(*box.lineAlignment) / 2 : anchor.x;
    const float2 size(std::ranges::max(m_Lines, {}, &Line::width).width,
                      m_Lines.back().descent - m_Lines.back().origin.y);
    const float2 corner = box.rect.min() + (box.rect.size() - size) * float2(anchor.x, 1 - anchor.y);
    m_Bounds = {corner.x, corner.y, size.x, size.y};

    float2 pen{};
    for (Line& line : m_Lines) {
        // Turns the origin from relative to final by adding to it, so Place may run only once for
        // each BreakIntoLines.
        line.origin += float2(m_Bounds.x + (size.x - line.width) * alignment, m_Bounds.yMax());
        pen = line.origin;
        for (size_t i = line.begin; i < line.end; ++i) {
            m_Text.characters[i].pen = pen;
            pen.x += m_Text.characters[i].advance;
        }
    }
    if (m_Ellipsis) {
        m_Ellipsis->pen = pen;
    }
}

} // namespace orrin::engine
