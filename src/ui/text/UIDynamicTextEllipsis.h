#pragma once

#include "engine/text/TextGenerator.h"

namespace orrin::engine {
class BasicText;
}

namespace orrin {

/// Cuts a text to a number of lines, and ends it with "...".
///
///     label->SetText(m_Ellipsis.UpdateTextWithEllipsis(*label, mail.body, 2));
class UIDynamicTextEllipsis {
public:
    /// The text to show, were it laid out like that of `component` in a box of `size`, by default its rectangle. Colour
    /// runs are kept, but for one that is cut. Throws when `maxLines` is below 1.
    std::string UpdateTextWithEllipsis(const BasicText& component, std::string_view text, int maxLines,
                                       float2 size = {});

    /// The index of the last character of that many lines; the number of visible characters if there are no more lines.
    static int GetLastVisibleCharacterIndex(const TextGenerator& generator, int lines);

private:
    TextGenerator textGenerator;
};

} // namespace orrin
