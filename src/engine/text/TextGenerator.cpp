/*
 * Turns a text into 16-bit units and lays it out in a copy of the given box, keeping the layout
 * for measuring.
 */
#include "engine/text/TextGenerator.h"

#include "engine/base/strings/Text.h"

namespace orrin::engine {

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    m_Units.clear();
    Text::AppendUtf16(m_Units, text);
    m_Layout.SetText(m_Units, settings.style);

    TextBox box = settings.box;
    box.cutsAtBottom &= !settings.updateBounds;
    m_Layout.Arrange(box);
}

} // namespace orrin::engine
