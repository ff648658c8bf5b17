#pragma once

#include <span>

#include "engine/text/layout/LineBreaks.h"
#include "engine/text/layout/ShapedText.h"

namespace orrin::engine {

/// Lays a text out, for every kind of text component. Using one again allocates nothing once it has grown.
///
///     layout.SetText(u"Gold: <color=yellow>120</color>", style);
///     layout.Arrange({.rect = {0, 0, 200, 80}, .wraps = true});
///     for (const TextCharacter& character : layout.visibleCharacters()) { ... }
class TextLayout {
public:
    struct Line {
        /// Its characters, with the line feed or the blanks that end it.
        size_t begin = 0;
        size_t end = 0;
        /// Where it begins on its baseline.
        float2 origin{};
        /// Without the blanks at which it was wrapped.
        float width = 0;
        float ascent = 0;
        float descent = 0;
    };

    /// Nothing is visible until the text has been arranged.
    void SetText(std::u16string_view text, const TextStyle& style);
    /// Costs nothing when neither the text nor the box has changed.
    void Arrange(const TextBox& box);

    /// Those that the box does not cut off.
    std::span<const TextCharacter> visibleCharacters() const;
    /// What follows them, when the box marks a cut.
    const std::optional<TextCharacter>& ellipsis() const { return m_Ellipsis; }
    /// An arranged text has at least one, and another after a final line feed.
    const std::vector<Line>& lines() const { return m_Lines; }
    const std::vector<TextSheet>& sheets() const { return m_Text.sheets; }
    /// Around the lines.
    Rect bounds() const { return m_Bounds; }

    /// Where a character stands in the text as it was given; the text's length for one past the last.
    int SourceIndexOf(size_t character) const;

    /// Calls `visit(const TextCharacter&)` for the visible characters and then the ellipsis.
    template <class Visit>
    void ForEachShown(Visit visit) const {
        for (const TextCharacter& character : visibleCharacters()) {
            visit(character);
        }
        if (m_Ellipsis) {
            visit(*m_Ellipsis);
        }
    }

private:
    void BreakIntoLines(const TextBox& box);
    /// Ends the line at a line feed, or where the next character would pass `maxWidth`.
    size_t FindLineEnd(size_t begin, float maxWidth);
    size_t FindWrap(size_t begin, size_t overflowing);
    Line MeasureLine(size_t begin, size_t end) const;
    void CutLastLine(const TextBox& box);
    void Place(const TextBox& box);

    ShapedText m_Text;
    LineBreaks m_Breaks;
    bool m_HasBreaks = false;
    std::optional<TextBox> m_Box;
    std::vector<Line> m_Lines;
    std::optional<TextCharacter> m_Ellipsis;
    Rect m_Bounds;
};

} // namespace orrin::engine
