/*
 * Holds a line as UTF-16 with a caret and an anchor, and turns keystrokes into moves and
 * replacements. Typing, pasting, cutting and erasing all end in `ReplaceSelection`; erasing
 * without a selection first selects what is to go. `MoveCaret` keeps positions within the text and
 * out of surrogate pairs.
 */
#include "engine/text/LineEditor.h"

#include "engine/base/strings/Text.h"
#include "engine/input/Input.h"

namespace orrin::engine {

void LineEditor::SetText(std::string_view text) {
    // Must be asked before the text is replaced, while the old length is still known.
    const bool wasAtEnd = m_Caret == m_Text.size();
    m_Text = Text::ToUtf16(text);
    MoveCaret(wasAtEnd ? m_Text.size() : m_Caret);
}

void LineEditor::MoveCaret(size_t position, bool selects) {
    // With a pair in units 1 and 2, going left from 3 asks for 2, which lies inside the pair, and
    // lands on 1.
    m_Caret = std::min(IsInsidePair(position) ? position - 1 : position, m_Text.size());
    if (!selects) {
        m_Anchor = m_Caret;
    }
}

void LineEditor::Apply(const Keystroke& keystroke) {
    // Without Shift, Left and Right only collapse a selection: from 2 to 5, Left goes to 2 and
    // Right to 5.
    const bool endsSelection = hasSelection() && !keystroke.shift;
    switch (keystroke.key) {
        case Key::None:
            return ReplaceSelection(keystroke.text);
        case Key::Backspace:
            return EraseTowards(previous());
        case Key::Delete:
            return EraseTowards(next());
        case Key::Left:
            return MoveCaret(endsSelection ? selectionBegin() : previous(), keystroke.shift);
        case Key::Right:
            return MoveCaret(endsSelection ? selectionEnd() : next(), keystroke.shift);
        case Key::Home:
        case Key::Up:
            return MoveCaret(0, keystroke.shift);
        case Key::End:
        case Key::Down:
            return MoveCaret(m_Text.size(), keystroke.shift);
        default:
            return ApplyShortcut(keystroke);
    }
}

void LineEditor::ApplyShortcut(const Keystroke& keystroke) {
    const Key key = keystroke.control ? keystroke.key : Key::None;
    if (key == Key::A) {
        m_Anchor = 0;
        m_Caret = m_Text.size();
    } else if (key == Key::V) {
        ReplaceSelection(Input::clipboard());
    } else if ((key == Key::C || key == Key::X) && hasSelection()) {
        Input::SetClipboard(Text::ToUtf8(m_Text.substr(selectionBegin(), selectionEnd() - selectionBegin())));
        if (key == Key::X) {
            ReplaceSelection({});
        }
    }
}

void LineEditor::ReplaceSelection(std::string_view text) {
    std::u16string units = Text::ToUtf16(text);
    // Drops line breaks and tabs from pasted text, which keeps it to one line.
    std::erase_if(units, [](char16_t unit) { return unit < u' ' || unit == u'\x7F'; });
    m_Text.replace(selectionBegin(), selectionEnd() - selectionBegin(), units);
    // The replacement has not touched caret or anchor, so `selectionBegin()` is still the old
    // start.
    MoveCaret(selectionBegin() + units.size());
}

void LineEditor::EraseTowards(size_t position) {
    if (!hasSelection()) {
        MoveCaret(position, true);
    }
    ReplaceSelection({});
}

bool LineEditor::IsInsidePair(size_t position) const {
    constexpr char16_t k_FirstTrail = 0xDC00;
    constexpr char16_t k_LastTrail = 0xDFFF;
    return position < m_Text.size() && m_Text[position] >= k_FirstTrail && m_Text[position] <= k_LastTrail;
}

} // namespace orrin::engine
