#pragma once

#include "engine/text/TextGraphic.h"

namespace orrin::engine {

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

/// A text whose mesh has a quad for every character outside the tags, blanks included, so that quad i is
/// `layout().visibleCharacters()[i]`. Its corners are top left, top right, bottom right, bottom left. Only the quad of
/// a line feed or another control character is degenerate.
class BasicText : public TextGraphic {
public:
    static void Describe(TypeBuilder<BasicText>& type);

    HorizontalOverflow horizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow mode) { ChangeBox(m_HorizontalOverflow, mode); }
    VerticalOverflow verticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow mode) { ChangeBox(m_VerticalOverflow, mode); }

    /// What a generator's lengths are divided by to give local units. Glyphs suit any scale, so it is always 1.
    float pixelsPerUnit() const { return 1; }

    AssetRef<Material> defaultMaterial() const override;

protected:
    void PopulateMesh(VertexHelper& mesh) override;

private:
    void SetOverflowOf(TextBox& box) const final;

    HorizontalOverflow m_HorizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow m_VerticalOverflow = VerticalOverflow::Truncate;
};

} // namespace orrin::engine
