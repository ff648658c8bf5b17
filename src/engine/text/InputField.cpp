/*
 * Keeps three copies of a line in step while the player edits it: the editor's UTF-16, `m_Text` in
 * UTF-8 and what the text component shows. Changes go to the editor first; `TakeEditorText` passes
 * them on to the other two, and `CommitEdit` also raises the signal. Focus arrives through
 * `OnSelect` and `OnDeselect`. Changes of text, caret or focus end in `RepositionCaretAndText`,
 * which slides the text and places the marks.
 */
#include "engine/text/InputField.h"

#include "engine/base/strings/Text.h"
#include "engine/base/time/Clock.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/input/Input.h"
#include "engine/input/events/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

constexpr float k_BlinkPeriod = 1;

void SetShown(Ref<Graphic> graphic, bool shown) {
    if (graphic) {
        graphic->SetEnabled(shown);
    }
}

} // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    // The text is loaded through its setter so that the editor receives it too, without a signal.
    // The plain fields show their effect once `OnEnabled` runs.
    type.Base<CanvasBehaviour>()
        .Property("text", &InputField::text, &InputField::SetTextWithoutNotify)
        .Field("textComponent", &InputField::m_TextComponent)
        .Field("placeholder", &InputField::m_Placeholder)
        .Field("selectionColor", &InputField::m_SelectionColor)
        .Field("caretWidth", &InputField::m_CaretWidth);
}

void InputField::SetText(std::string_view text) {
    if (text != m_Text) {
        m_Editor.SetText(text);
        CommitEdit();
    }
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    if (text != m_Text) {
        m_Editor.SetText(text);
        TakeEditorText();
    }
}

void InputField::SetTextComponent(Ref<DistanceFieldText> component) {
    // The marks are children of the old component, so they cannot serve the new one. `PlaceMark`
    // makes others when they are needed.
    for (Ref<Graphic>* mark : {&m_Caret, &m_Selection}) {
        if (const Ref<Graphic> old = std::exchange(*mark, nullptr)) {
            old->sceneObject()->Destroy();
        }
    }
    m_TextComponent = component;
    // Lets `SlideText` take the new component's own position as its rest.
    m_RestX.reset();
    ShowText();
}

void InputField::SetPlaceholder(Ref<Graphic> placeholder) {
    m_Placeholder = placeholder;
    ShowText();
}

void InputField::RepositionCaretAndText() {
    if (!m_TextComponent || !isActiveAndEnabled()) {
        return;
    }
    SlideText();
    m_BlinkStart = Clock::frame().unscaledTime;
    if (m_IsFocused) {
        const float caret = CaretX(m_Editor.caret());
        PlaceMark(m_Selection, "Selection", CaretX(m_Editor.selectionBegin()), CaretX(m_Editor.selectionEnd()),
                  m_SelectionColor);
        PlaceMark(m_Caret, "Caret", caret, caret + m_CaretWidth, m_TextComponent->color());
    }
}

void InputField::OnEnabled() {
    ShowText();
}

void InputField::OnDisabled() {
    GiveUpSelection();
}

void InputField::OnPointerDown(PointerEvent& event) {
    if (const Ref<EventSystem> events = EventSystem::current()) {
        events->SetSelectedObject(sceneObject());
    }
    MoveCaretTo(event, false);
}

void InputField::OnDrag(PointerEvent& event) {
    MoveCaretTo(event, true);
}

bool InputField::OnUpdateSelected() {
    // A listener may end the editing between two keys.
    for (size_t i = 0; i < Input::keystrokes().size() && m_IsFocused; ++i) {
        const Keystroke& keystroke = Input::keystrokes()[i];
        if (keystroke.key == Key::Enter || keystroke.key == Key::Escape) {
            GiveUpSelection();
        } else {
            m_Editor.Apply(keystroke);
            CommitEdit();
        }
    }
    // Lit for the first half of each period: 1.3 seconds after the last move counts as 0.3 and is
    // lit, 1.7 is not. Every reposition restarts the count, so a moved caret is lit at once.
    const bool isLit = Repeat(Clock::frame().unscaledTime - m_BlinkStart, k_BlinkPeriod) < k_BlinkPeriod / 2;
    SetShown(m_Caret, m_IsFocused && isLit);
    return true;
}

void InputField::SetFocused(bool focused) {
    // Also ends the circle if clearing the event system's selection leads back here through
    // `OnDeselect`.
    if (std::exchange(m_IsFocused, focused) == focused) {
        return;
    }
    Input::SetTextInputActive(focused);
    // Moving the caret to where it already is drops the selection.
    m_Editor.MoveCaret(m_Editor.caret());
    // Comes before the marks are shown, since it makes them on first use.
    RepositionCaretAndText();
    SetShown(m_Caret, focused);
    SetShown(m_Selection, focused);
}

void InputField::GiveUpSelection() {
    SetFocused(false);
    if (const Ref<EventSystem> events = EventSystem::current(); events && events->selectedObject() == sceneObject()) {
        events->SetSelectedObject(nullptr);
    }
}

void InputField::MoveCaretTo(const PointerEvent& event, bool selects) {
    const std::optional<float2> point =
        m_TextComponent ? ScreenPoints::ToLocal(*m_TextComponent->rectTransform(), event.position, event.pressCamera)
                        : std::nullopt;
    if (point) {
        // A character is passed once the point reaches its middle: with middles at 5, 15 and 25,
        // an x of 17 gives position 2. The index can serve as an editor position because
        // `ShowText` turns off tags, wrapping and cutting.
        const auto isPassed = [&](const TextCharacter& each) { return each.pen.x + each.advance / 2 <= point->x; };
        const std::span<const TextCharacter> characters = m_TextComponent->layout().visibleCharacters();
        m_Editor.MoveCaret(std::ranges::find_if_not(characters, isPassed) - characters.begin(), selects);
        RepositionCaretAndText();
    }
}

bool InputField::TakeEditorText() {
    const std::string before = std::exchange(m_Text, Text::ToUtf8(m_Editor.text()));
    ShowText();
    return before != m_Text;
}

// Keys that only move the caret come through here too: the caret is placed anew, but no signal is
// raised.
void InputField::CommitEdit() {
    if (TakeEditorText()) {
        // A copy, since a listener may set the text again.
        onValueChanged.Emit(std::string(m_Text));
    }
}

void InputField::ShowText() {
    SetShown(m_Placeholder, m_Text.empty());
    if (m_TextComponent) {
        m_TextComponent->SetRichText(false);
        m_TextComponent->SetWordWrap(false);
        m_TextComponent->SetOverflow(TextOverflow::ScrollRectangle);
        m_TextComponent->SetText(m_Text);
    }
    RepositionCaretAndText();
}

// A position past the last character gives the end of the last line, so the layout must have a
// line even for an empty text.
float InputField::CaretX(size_t position) const {
    const TextLayout& layout = m_TextComponent->layout();
    const TextLayout::Line& lastLine = layout.lines().back();
    return position < layout.visibleCharacters().size() ? layout.visibleCharacters()[position].pen.x
                                                        : lastLine.origin.x + lastLine.width;
}

void InputField::SlideText() {
    RectangleTransform& rectangle = *m_TextComponent->rectTransform();
    const Rect view = rectangle.rect();
    const Rect text = m_TextComponent->layout().bounds();
    const float right = view.xMax() - m_CaretWidth;
    if (text.width <= right - view.x) {
        m_Slide = 0;
    } else if (m_IsFocused) {
        const float caret = CaretX(m_Editor.caret());
        // The inner clamp slides just far enough to show the caret, the outer one leaves no gap at
        // either end. With a view from 0 to 100, a caret 2 wide at 120 and text from 0 to 150, a
        // slide of 0 becomes -22 and the caret appears at 98.
        m_Slide = Clamp(Clamp(m_Slide, view.x - caret, right - caret), right - text.xMax(), view.x - text.x);
    } else {
        m_Slide = view.x - text.x;
    }
    // Taken once, before the first slide. Measured from the current position instead, the slides
    // would add up.
    if (!m_RestX) {
        m_RestX = rectangle.anchoredPosition().x;
    }
    rectangle.SetAnchoredPosition({*m_RestX + m_Slide, rectangle.anchoredPosition().y});
}

void InputField::PlaceMark(Ref<Graphic>& mark, const char* name, float left, float right, Color color) {
    if (!mark) {
        const Ref<SceneObject> object = RectangleTransform::Create(name, m_TextComponent->transform())->sceneObject();
        object->SetLayer(m_TextComponent->sceneObject()->layer());
        mark = object->AddComponent<Graphic>();
        mark->raycastTarget = false;
    }
    const Rect line = m_TextComponent->layout().bounds();
    mark->SetColor(color);
    mark->rectTransform()->SetSizeDelta({right - left, line.height});
    mark->rectTransform()->SetLocalPosition({(left + right) / 2, line.center().y, 0});
}

} // namespace orrin::engine
