/*
 * Handles each change that the base field reports: plays a key sound, cuts the text to the limit
 * and emits its own onValueChanged. m_LastText holds the last text handled; it tells a real change
 * from a repeat and gives the length by which the sound is chosen. The handler is attached in
 * OnEnabled() and taken off in OnDisabled().
 */
#include "ui/widgets/UIInputField.h"

#include "core/util/OrrinExtUtil.h"
#include "engine/base/strings/Text.h"
#include "engine/scene/types/Describe.h"
#include "fx/audio/SonraAudioManager.h"

namespace orrin {
namespace {

void PlayKeySound(size_t lengthBefore, size_t lengthAfter) {
    if (lengthAfter != lengthBefore) {
        SonraAudioManager::Instance().PlayAudio(lengthAfter > lengthBefore ? "UI_Common_Text_Type"
                                                                           : "UI_Common_Text_Backspace");
    }
}

} // namespace

void UIInputField::Describe(TypeBuilder<UIInputField>& type) {
    type.Base<InputField>().Field("limitNumber", &UIInputField::limitNumber);
}

void UIInputField::Reset() {
    const Ref<DistanceFieldText> label = textComponent();
    // Goes to the base, since this class's SetText() with an empty text would lead back here
    // without end.
    InputField::SetText({});
    label->transform()->SetLocalPosition({0, 0, 0});
}

void UIInputField::SetText(std::string_view content) {
    if (content.empty()) {
        OrrinExtUtil::ExtTextInputReset(this);
    }
    InputField::SetText(content);
}

void UIInputField::SetTextWithoutNotify(std::string_view input) {
    m_LastText = input;
    InputField::SetTextWithoutNotify(m_LastText);
}

// Adds up whole code points, so a surrogate pair is never split. With a limit of 4, "abcde" stops
// at the e and gives "abcd", while "abc", which fits, gives "ab".
std::string UIInputField::GetLimitStr(std::string_view value) const {
    int length = 0;
    for (std::string_view rest = value; !rest.empty();) {
        const std::string_view kept = value.substr(0, value.size() - rest.size());
        Text::TakeCodePoint(rest);
        length += OrrinExtUtil::GetCustomLength(std::string_view(kept.end(), rest.begin()));
        if (length > limitNumber || rest.empty()) {
            return std::string(kept);
        }
    }
    return {};
}

void UIInputField::OnEnabled() {
    InputField::OnEnabled();
    m_ChangeToken = InputField::onValueChanged.Add([this](const std::string& value) { OnValueChanged(value); });
}

void UIInputField::OnDisabled() {
    InputField::OnDisabled();
    // Without this, each enabling would add one more handler.
    InputField::onValueChanged.Remove(m_ChangeToken);
}

void UIInputField::OnValueChanged(std::string value) {
    if (value == m_LastText) {
        return;
    }
    // Sounded before the cut, so a key typed beyond the limit is still heard.
    PlayKeySound(Text::Utf16Length(m_LastText), Text::Utf16Length(value));
    if (limitNumber != 0 && OrrinExtUtil::GetCustomLength(value) > limitNumber) {
        value = GetLimitStr(value);
        InputField::SetTextWithoutNotify(value);
    }
    // Before the listeners, which may set another text.
    m_LastText = value;
    onValueChanged.Emit(value);
}

void OrrinExtUtil::ExtTextInputReset(Ref<UIInputField> inputField) {
    if (inputField) {
        UIInputField& field = *inputField;
        field.Reset();
        field.RepositionCaretAndText();
    }
}

} // namespace orrin
