#pragma once

#include <algorithm>
#include <string>

#include "engine/base/Prelude.h"

namespace orrin::engine {

struct Keystroke;

/// One line of text with a caret and a selection, and what the keys do to them. Positions count 16-bit units, and never
/// part a pair.
class LineEditor {
public:
    const std::u16string& text() const { return m_Text; }
    /// A caret at the end stays at the end; any other stays where it is, as far as the text reaches.
    void SetText(std::string_view text);

    size_t caret() const { return m_Caret; }
    size_t selectionBegin() const { return std::min(m_Caret, m_Anchor); }
    size_t selectionEnd() const { return std::max(m_Caret, m_Anchor); }
    bool hasSelection() const { return m_Caret != m_Anchor; }
    /// With `selects`, the selection's other end stays where it is.
    void MoveCaret(size_t position, bool selects = false);

    /// Typed text, Backspace, Delete, the arrows, Home and End, and Control with A, C, V or X.
    void Apply(const Keystroke& keystroke);

private:
    void ApplyShortcut(const Keystroke& keystroke);
    /// Control characters are left out.
    void ReplaceSelection(std::string_view text);
    /// The selection, or without one what lies between the caret and `position`.
    void EraseTowards(size_t position);
    bool IsInsidePair(size_t position) const;
    size_t previous() const { return m_Caret > 0 ? m_Caret - 1 : 0; }
    size_t next() const { return m_Caret + (IsInsidePair(m_Caret + 1) ? 2 : 1); }

    std::u16string m_Text;
    size_t m_Caret = 0;
    size_t m_Anchor = 0;
};

} // namespace orrin::engine
