/*
 * Holds the member toggles and settles which one is on. A toggle that goes on calls NotifyTabOn,
 * which switches the others off, records the current toggle and then reports its tag. Choices that
 * start from the group go through TurnOn and end in the same method. Callbacks may change the
 * members at nearly any step, so membership is checked again after them.
 */
#include "ui/widgets/UIToggleGroup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Callback.h"
#include "engine/scene/types/Describe.h"
#include "ui/widgets/UIToggle.h"

namespace orrin {

void UIToggleGroup::Describe(TypeBuilder<UIToggleGroup>& type) {
    type.Base<CanvasBehaviour>()
        .Field("m_AllowSwitchOff", &UIToggleGroup::m_AllowSwitchOff)
        .Field("alwaysDispatch", &UIToggleGroup::alwaysDispatch);
}

bool UIToggleGroup::Has(Ref<UIToggle> toggle) const {
    return toggle && std::ranges::find(m_Toggles, toggle) != m_Toggles.end();
}

void UIToggleGroup::RegisterToggle(Ref<UIToggle> toggle) {
    if (!Has(toggle)) {
        m_Toggles.push_back(toggle);
    }
}

void UIToggleGroup::UnRegisterToggle(Ref<UIToggle> toggle) {
    std::erase(m_Toggles, toggle);
}

void UIToggleGroup::ValidateToggleIsInGroup(Ref<UIToggle> toggle) const {
    if (!Has(toggle)) {
        throw Error(
            fmt::format("Toggle {0} is not part of ToggleGroup {1}", toggle ? toggle->ToString() : "", ToString()));
    }
}

bool UIToggleGroup::AnyTogglesOn() const {
    return std::ranges::any_of(m_Toggles, [](Ref<UIToggle> toggle) { return toggle && toggle->isOn(); });
}

int UIToggleGroup::GetToggleCount(uint32_t nTag) const {
    return static_cast<int>(
        std::ranges::count_if(m_Toggles, [nTag](Ref<UIToggle> toggle) { return toggle && toggle->tag() == nTag; }));
}

void UIToggleGroup::NotifyTabOn(Ref<UIToggle> toggle, bool sendCallback) {
    ValidateToggleIsInGroup(toggle);
    TurnOffAllBut(toggle, sendCallback);
    if (!toggle || isDestroyed()) {
        return;
    }
    // curToggle also moves on silent calls. With alwaysDispatch off, a tab chosen silently and
    // then chosen again with callbacks is therefore not reported.
    const bool isNew = std::exchange(curToggle, toggle) != toggle;
    if (sendCallback && (isNew || alwaysDispatch)) {
        CallIfSet(onValueChanged, toggle->tag());
    }
}

void UIToggleGroup::TurnTabOn(int32_t tag, bool sendCallback) {
    // The comparison respects the sign: a tag of -1 matches no toggle, not even one whose unsigned
    // tag has the same bits.
    const auto found = std::ranges::find_if(
        m_Toggles, [tag](Ref<UIToggle> toggle) { return toggle && std::cmp_equal(toggle->tag(), tag); });
    if (found != m_Toggles.end()) {
        TurnOn(*found, sendCallback);
    }
}

void UIToggleGroup::SetAllTabsOff(bool sendCallback) {
    // Without this the last toggle to go off would find no other on and switch itself back on. The
    // old setting returns on failure too.
    const bool wasAllowed = std::exchange(m_AllowSwitchOff, true);
    try {
        TurnOffAllBut(nullptr, sendCallback);
    } catch (...) {
        m_AllowSwitchOff = wasAllowed;
        throw;
    }
    m_AllowSwitchOff = wasAllowed;
}

void UIToggleGroup::EnsureValidState() {
    const auto first = std::ranges::find_if(m_Toggles, [](Ref<UIToggle> toggle) { return static_cast<bool>(toggle); });
    if (!m_AllowSwitchOff && !AnyTogglesOn() && first != m_Toggles.end()) {
        TurnOn(*first, true);
    }
}

void UIToggleGroup::TurnOn(Ref<UIToggle> toggle, bool sendCallback) {
    // A silent call runs Set even on a toggle that is on, which refreshes its objects. Set tells
    // the group nothing when the value stays the same, hence the NotifyTabOn below.
    if (!sendCallback || !toggle->isOn()) {
        toggle->Set(true, sendCallback);
    }
    // The callbacks may have closed the form, or chosen another tab.
    if (Has(toggle) && toggle->isOn()) {
        NotifyTabOn(toggle, sendCallback);
    }
}

void UIToggleGroup::TurnOffAllBut(Ref<UIToggle> kept, bool sendCallback) {
    // Walks a copy, since listeners may register or remove toggles; Has skips those that left
    // meanwhile.
    for (const Ref<UIToggle> toggle : std::vector(m_Toggles)) {
        if (toggle != kept && Has(toggle) && (!sendCallback || toggle->isOn())) {
            toggle->Set(false, sendCallback);
        }
    }
}

void UIToggleGroup::OnWake() {
    std::erase_if(m_Toggles, [](Ref<UIToggle> toggle) { return !toggle; });
}

void UIToggleGroup::OnDestroying() {
    curToggle = nullptr;
    // With the list empty, Has fails for every toggle, so a walk still under way touches no more
    // of them.
    m_Toggles.clear();
}

} // namespace orrin
