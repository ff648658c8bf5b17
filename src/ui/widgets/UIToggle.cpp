/*
 * Keeps a toggle's on state, the objects that display it and its group in step. Changes of state
 * go through Set, which lets the group react before it calls the listener and then displays
 * whatever state came out. Enabling joins the remembered group and disabling leaves it, so the
 * group's list holds toggles that can currently be chosen. The pointer handlers decide whether a
 * tap counts and undo the press scale.
 */
#include "ui/widgets/UIToggle.h"

#include "core/util/OrrinExtUtil.h"
#include "engine/base/Callback.h"
#include "engine/scene/types/Describe.h"
#include "ui/text/UICustomText.h"
#include "ui/text/UITextGroup.h"
#include "ui/widgets/ControlSounds.h"
#include "ui/widgets/UIToggleGroup.h"

namespace orrin {

void UIToggle::Describe(TypeBuilder<UIToggle>& type) {
    type.Base<CanvasBehaviour>()
        .Field("m_Normal", &UIToggle::m_Normal)
        .Field("m_Selected", &UIToggle::m_Selected)
        .Field("m_NormalText", &UIToggle::m_NormalText)
        .Field("m_SelectedText", &UIToggle::m_SelectedText)
        .Field("m_Page", &UIToggle::m_Page)
        .Field("m_Tag", &UIToggle::m_Tag)
        .Field("_clickEvent", &UIToggle::_clickEvent)
        .Field("m_TextGroup", &UIToggle::m_TextGroup)
        .Field("m_Group", &UIToggle::m_Group)
        .Field("m_IsOn", &UIToggle::m_IsOn)
        .Field("m_Interactable", &UIToggle::m_Interactable)
        .Field("m_UnInteractableEffectType", &UIToggle::m_UnInteractableEffectType)
        .Field("enableScale", &UIToggle::enableScale)
        .Field("clickScaleValue", &UIToggle::clickScaleValue);
}

void UIToggle::SetIsOn(bool value) {
    if (value != m_IsOn) {
        Set(value, true);
    }
}

void UIToggle::Set(bool value, bool sendCallback) {
    if (std::exchange(m_IsOn, value) != value) {
        // The group goes first, because it may turn a switch-off back and the listener must get
        // the final state. With callbacks on, other toggles' listeners run in here too, so this
        // toggle may be destroyed before its own turn.
        TellGroup(sendCallback);
        if (sendCallback && !isDestroyed()) {
            CallIfSet(onValueChanged, m_IsOn);
        }
    }
    // Runs even when the value did not change; OnEnabled relies on that to bring the objects in
    // line with the stored state.
    OrrinExtUtil::ExtSetActive(m_Normal, !m_IsOn);
    OrrinExtUtil::ExtSetActive(m_Page, m_IsOn);
    OrrinExtUtil::ExtSetActive(m_Selected, m_IsOn);
}

void UIToggle::TellGroup(bool sendCallback) {
    // If this was the only toggle on and switching off is not allowed, Set(false) arrives here
    // with none on, and m_IsOn goes back to true.
    if (m_Group && isActiveAndEnabled() && (m_IsOn || (!m_Group->AnyTogglesOn() && !m_Group->allowSwitchOff()))) {
        m_IsOn = true;
        m_Group->NotifyTabOn(this, sendCallback);
    }
}

void UIToggle::SetToggleGroup(Ref<UIToggleGroup> newGroup, bool setMemberValue) {
    if (m_Group) {
        m_Group->UnRegisterToggle(this);
    }
    if (setMemberValue) {
        m_Group = newGroup;
    }
    if (newGroup && isActiveAndEnabled()) {
        // Has to come before NotifyTabOn, which throws for a toggle that is not a member.
        newGroup->RegisterToggle(this);
        if (m_IsOn) {
            newGroup->NotifyTabOn(this, true);
        }
    }
}

void UIToggle::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    m_Look.Override(*this, interactable ? UIGraphicEffect::EffectType::None : m_UnInteractableEffectType);
}

void UIToggle::SetAllText(std::string_view key) {
    for (const Ref<UICustomText> label : {m_NormalText, m_SelectedText}) {
        if (label && !key.empty()) {
            label->SetLocalizedText(key);
        }
    }
}

const std::string& UIToggle::GetNormalText() const {
    return m_NormalText->text();
}

Color UIToggle::GetNormalTextColor() const {
    return m_NormalText->color();
}

void UIToggle::SetNormalTextColor(Color color) {
    m_NormalText->SetColor(color);
}

void UIToggle::SetCharArray(std::u16string_view chars) {
    m_TextGroup->SetCharArray(chars);
}

void UIToggle::OnPointerClick(PointerEvent& event) {
    if (event.button != PointerButton::Primary || !m_Interactable || isGray()) {
        return;
    }
    if (!m_IsOn) {
        PlayControlSounds(_clickEvent);
    }
    if (isActiveAndEnabled()) {
        Set(!m_IsOn, true);
    }
}

void UIToggle::OnPointerDown(PointerEvent&) {
    if (isGray()) {
        CallIfSet(onGrayClick);
    }
    if (enableScale && m_Interactable && isActiveAndEnabled()) {
        m_IsScaled = true;
        transform()->SetLocalScale(clickScaleValue * m_oriScaleValue);
    }
}

void UIToggle::OnPointerUp(PointerEvent&) {
    RestoreScale();
}

void UIToggle::RestoreScale() {
    // The flag limits the write to toggles that were really pressed, so other releases leave the
    // scale alone.
    if (std::exchange(m_IsScaled, false)) {
        transform()->SetLocalScale(m_oriScaleValue);
    }
}

void UIToggle::OnEnabled() {
    m_oriScaleValue = transform()->localScale();
    SetToggleGroup(m_Group, false);
    Set(m_IsOn, false);
}

void UIToggle::OnDisabled() {
    // Undone before the toggle goes inactive; otherwise the next OnEnabled would take the pressed
    // scale, say 0.95, as the original one.
    RestoreScale();
    // Passing false keeps m_Group, so OnEnabled can join the same group again.
    SetToggleGroup(nullptr, false);
}

void UIToggle::OnDestroying() {
    if (m_Group) {
        m_Group->EnsureValidState();
    }
}

} // namespace orrin
