#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/CanvasBehaviour.h"

namespace orrin {

class UIToggle;

/// Makes toggles behave as tabs: at most one is on, and unless switching off is allowed, a tap leaves exactly one on.
///
///     tabs->onValueChanged = [this](uint32_t tag) { ShowPage(tag); };
///     tabs->TurnTabOn(k_FirstPage, true);
class UIToggleGroup : public CanvasBehaviour {
public:
    static void Describe(TypeBuilder<UIToggleGroup>& type);

    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }

    void RegisterToggle(Ref<UIToggle> toggle);
    void UnRegisterToggle(Ref<UIToggle> toggle);
    /// Throws unless it is a member.
    void ValidateToggleIsInGroup(Ref<UIToggle> toggle) const;

    bool AnyTogglesOn() const;
    int GetToggleCount(uint32_t nTag) const;

    /// Switches the other members off and makes this one current.
    void NotifyTabOn(Ref<UIToggle> toggle, bool sendCallback);
    /// The first member with that tag. With `alwaysDispatch`, one that was off is reported twice.
    void TurnTabOn(int32_t tag, bool sendCallback);
    /// Even when switching off is not allowed.
    void SetAllTabsOff(bool sendCallback);
    /// Switches the first member on when one has to be on and none is.
    void EnsureValidState();

    /// Gets the tag of the toggle that became current.
    std::function<void(uint32_t)> onValueChanged;
    /// Whether the current toggle is reported again when it is chosen again.
    bool alwaysDispatch = true;
    Ref<UIToggle> curToggle;

protected:
    void OnWake() override;
    void OnDestroying() override;

    std::vector<Ref<UIToggle>> m_Toggles;

private:
    bool Has(Ref<UIToggle> toggle) const;
    void TurnOn(Ref<UIToggle> toggle, bool sendCallback);
    void TurnOffAllBut(Ref<UIToggle> kept, bool sendCallback);

    bool m_AllowSwitchOff = false;
};

} // namespace orrin
