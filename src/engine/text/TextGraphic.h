#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/text/TextGenerator.h"

namespace orrin::engine {

/// What `BasicText` and `DistanceFieldText` share: a text, its font and its layout in the rectangle.
///
/// Mesh modifiers see the whole text as one mesh. Only then is it split into a mesh for each font page and sprite
/// texture, by the number that each vertex carries in its UV set 2.
class TextGraphic : public Graphic, public LayoutSource {
public:
    static void Describe(TypeBuilder<TextGraphic>& type);

    /// UTF-8. It is made from the characters only when it is read.
    virtual const std::string& text() const;
    virtual void SetText(std::string_view text);
    /// Sets the text without going through `SetText`, and without making a string.
    void SetCharacters(std::u16string_view characters);
    std::u16string_view characters() const { return m_Characters; }

    /// None means the built-in font.
    const AssetRef<Font>& font() const { return m_Style.font; }
    void SetFont(AssetRef<Font> font) { ChangeStyle(m_Style.font, std::move(font)); }
    float fontSize() const { return m_Style.fontSize; }
    void SetFontSize(float size) { ChangeStyle(m_Style.fontSize, size); }
    FontStyle fontStyle() const { return m_Style.fontStyle; }
    void SetFontStyle(FontStyle style) { ChangeStyle(m_Style.fontStyle, style); }
    /// Whether tags are read; `Markup` lists them.
    bool richText() const { return m_RichText; }
    void SetRichText(bool richText) { ChangeStyle(m_RichText, richText); }

    Alignment alignment() const { return m_Alignment; }
    void SetAlignment(Alignment alignment) { ChangeBox(m_Alignment, alignment); }
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float factor) { ChangeBox(m_LineSpacing, factor); }

    /// Of the longest line, were nothing wrapped.
    float preferredWidth();
    /// Of all lines, at the rectangle's width.
    float preferredHeight();

    /// Up to date with the text and the rectangle. Good until either changes or the text is measured.
    const TextLayout& layout();

    /// This text's settings for a box of another size, where 0 means no limit.
    TextGenerationSettings GetGenerationSettings(float2 extents) const;

    LayoutSizes MeasureLayout(Axis axis) override;
    void Rebuild(RebuildStage stage) override;

protected:
    /// Bottom left, top left, top right, bottom right.
    std::array<CanvasVertex, 4> QuadOf(const TextCharacter& character) const;

    template <class T>
    void ChangeBox(T& setting, T value) {
        if (setting != value) {
            setting = std::move(value);
            SetVerticesDirty();
            SetLayoutDirty();
        }
    }

    template <class T>
    void ChangeStyle(T& setting, T value) {
        m_IsShaped &= setting == value;
        ChangeBox(setting, std::move(value));
    }

    /// `markup` is what a rich text may use.
    TextStyle m_Style;

private:
    /// Says whether the text wraps and where it is cut.
    virtual void SetOverflowOf(TextBox& box) const = 0;

    void PopulateMeshes() final;

    TextStyle style() const;
    TextBox BoxFor(Rect rect) const;
    const TextLayout& Arrange(const TextBox& box);
    void SplitBySheet();

    std::u16string m_Characters;
    mutable std::string m_Text;
    mutable bool m_IsTextStale = false;
    bool m_RichText = true;
    Alignment m_Alignment = Alignment::UpperLeft;
    float m_LineSpacing = 1;

    TextLayout m_Layout;
    bool m_IsShaped = false;
    bool m_NeedsSplit = false;
};

} // namespace orrin::engine
