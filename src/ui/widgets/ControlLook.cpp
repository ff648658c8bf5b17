/*
 * Remembers one look and passes it to the graphic effect, which is found or added late and then
 * kept.
 */
#include "ui/widgets/ControlLook.h"

#include "core/util/OrrinExtUtil.h"

namespace orrin {

void ControlLook::SetEffectType() const {
    if (m_imageEffect) {
        m_imageEffect->SetEffectType(m_Look);
    }
}

void ControlLook::Override(const Component& control, Look look) {
    m_imageEffect = m_imageEffect ? m_imageEffect : control.GetComponent<UIGraphicEffect>();
    if (m_imageEffect) {
        m_imageEffect->SetEffectType(look);
    }
}

void ControlLook::Switch(const Component& control, Look look, bool isOn) {
    // Switching off a look that is not the current one changes nothing: a gray control stays gray
    // after `SetIsDark(false)`.
    if ((m_Look == look) == isOn) {
        return;
    }
    m_Look = isOn ? look : Look::None;
    if (isOn && !m_imageEffect) {
        m_imageEffect = OrrinExtUtil::ExtAddComponent<UIGraphicEffect>(control.sceneObject());
    }
    SetEffectType();
}

} // namespace orrin
