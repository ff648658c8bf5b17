#pragma once

#include "engine/base/Signal.h"
#include "engine/input/events/EventHandlers.h"
#include "engine/text/DistanceFieldText.h"
#include "engine/text/LineEditor.h"

namespace orrin::engine {

/// One line of text that the player edits. A tap gives it the keyboard, a drag selects, and Enter, Escape or a tap
/// elsewhere ends the editing.
///
/// It needs a graphic at or below it that takes the taps. A long text slides sideways, so put the text component under
/// a `RectangleMask`. An override of a hook must call the one it overrides.
class InputField : public CanvasBehaviour, public PressHandler, public DragHandler, public SelectionHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    const std::string& text() const { return m_Text; }
    /// Raises `onValueChanged` if the text is another.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    Ref<DistanceFieldText> textComponent() const { return m_TextComponent; }
    void SetTextComponent(Ref<DistanceFieldText> component);
    /// Shows while the text is empty.
    void SetPlaceholder(Ref<Graphic> placeholder);

    bool isFocused() const { return m_IsFocused; }
    const LineEditor& editor() const { return m_Editor; }

    /// Slides the text so that the caret is in view, and puts the caret and the selection in their places.
    void RepositionCaretAndText();

    /// Raised with the new text, only when it has really changed.
    Signal<const std::string&> onValueChanged;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDimensionsChanged() override { RepositionCaretAndText(); }

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnSelect() override { SetFocused(true); }
    void OnDeselect() override { SetFocused(false); }
    bool OnUpdateSelected() override;

private:
    void SetFocused(bool focused);
    void GiveUpSelection();
    void MoveCaretTo(const PointerEvent& event, bool selects);
    /// Stores and shows the editor's text. Answers whether that was a change.
    bool TakeEditorText();
    void CommitEdit();
    void ShowText();
    /// In the text component's space.
    float CaretX(size_t position) const;
    void SlideText();
    /// Makes the mark when it is first needed, and covers the line from `left` to `right` with it.
    void PlaceMark(Ref<Graphic>& mark, const char* name, float left, float right, Color color);

    std::string m_Text;
    Ref<DistanceFieldText> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    Color m_SelectionColor{0.66f, 0.81f, 1, 0.5f};
    float m_CaretWidth = 2;

    LineEditor m_Editor;
    Ref<Graphic> m_Caret;
    Ref<Graphic> m_Selection;
    /// The text component's anchored x before it was first slid, and how far it is slid from there.
    std::optional<float> m_RestX;
    float m_Slide = 0;
    float m_BlinkStart = 0;
    bool m_IsFocused = false;
};

} // namespace orrin::engine
