#pragma once

#include "engine/text/layout/TextLayout.h"

namespace orrin::engine {

/// All that decides a text's layout. A text component gives its own with `GetGenerationSettings`.
struct TextGenerationSettings {
    TextStyle style;
    TextBox box;
    /// The box grows to the text's height, so that no line is cut off.
    bool updateBounds = false;
};

/// Measures a text without showing it. Indexes and counts are in 16-bit units of the text as given, tags included.
///
///     generator.Populate(message, label->GetGenerationSettings({300, 0}));
///     const float height = generator.extents().height;
class TextGenerator {
public:
    void Populate(std::string_view text, const TextGenerationSettings& settings);

    int lineCount() const { return static_cast<int>(m_Layout.lines().size()); }
    /// The index of a line's first character.
    int LineStart(int line) const { return m_Layout.SourceIndexOf(At(m_Layout.lines(), line).begin); }
    /// Up to where the box cuts the text off.
    int visibleCharacterCount() const { return m_Layout.SourceIndexOf(m_Layout.visibleCharacters().size()); }
    /// Around the lines.
    Rect extents() const { return m_Layout.bounds(); }

private:
    std::u16string m_Units;
    TextLayout m_Layout;
};

} // namespace orrin::engine
