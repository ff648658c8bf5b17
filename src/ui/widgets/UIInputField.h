#pragma once

#include "engine/text/InputField.h"

namespace orrin {

/// The text input of the forms: it clicks while the player types and deletes, and keeps to a length limit. Changes
/// that are made while it is disabled are neither sounded, limited nor reported.
class UIInputField : public InputField {
public:
    static void Describe(TypeBuilder<UIInputField>& type);

    /// Empties the text, which is reported like any change, and slides the text component back to the origin.
    void Reset();
    /// An empty text resets the field.
    void SetText(std::string_view content);
    void SetTextWithoutNotify(std::string_view input);

    /// `value` without its last character, and without as many more as it takes to meet the limit.
    std::string GetLimitStr(std::string_view value) const;

    /// Unlike the base's, it carries the text after the limit has been applied.
    Signal<const std::string&> onValueChanged;
    /// The greatest length, where a 16-bit unit from 128 up counts twice; 0 means no limit.
    int32_t limitNumber = 0;

protected:
    void OnWake() override { m_LastText = text(); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnValueChanged(std::string value);

    std::string m_LastText;
    SignalToken m_ChangeToken = SignalToken::None;
};

namespace OrrinExtUtil {

/// Resets the field, and puts its caret and its text in their places.
void ExtTextInputReset(Ref<UIInputField> inputField);

} // namespace OrrinExtUtil
} // namespace orrin
