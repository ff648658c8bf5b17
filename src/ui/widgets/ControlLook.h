#pragma once

#include "engine/scene/Ref.h"
#include "ui/effects/UIGraphicEffect.h"

namespace orrin {

/// The gray and dark looks of a control, which exclude each other. The control's object gets its `UIGraphicEffect` when
/// one is first switched on.
class ControlLook {
public:
    bool isGray() const { return m_Look == Look::Gray; }
    void SetIsGray(const Component& control, bool isGray) { Switch(control, Look::Gray, isGray); }
    bool isDark() const { return m_Look == Look::Light; }
    void SetIsDark(const Component& control, bool isDark) { Switch(control, Look::Light, isDark); }

    /// Gives the effect the current look, if there is an effect.
    void SetEffectType() const;
    /// Shows another look until the next change, if the control's object has an effect.
    void Override(const Component& control, UIGraphicEffect::EffectType look);

private:
    using Look = UIGraphicEffect::EffectType;

    void Switch(const Component& control, Look look, bool isOn);

    Ref<UIGraphicEffect> m_imageEffect;
    Look m_Look = Look::None;
};

} // namespace orrin
