/*
 * Moves the displayed m_value to m_targetValue, at once or frame by frame, and lets the subclass
 * draw it through RefreshValue(). Falls, and all changes without an autoFillTime, are written in
 * SetTargetValue(); rises are left to OnFrame().
 */
#include "ui/widgets/UIProgress.h"

#include "core/app/OrrinTime.h"
#include "engine/base/Callback.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void UIProgress::Describe(TypeBuilder<UIProgress>& type) {
    type.Base<CanvasBehaviour>()
        .Field("autoFillTime", &UIProgress::autoFillTime)
        .Field("m_value", &UIProgress::m_value);
}

void UIProgress::SetTargetValue(float value) {
    m_targetValue = value;
    m_ValueFilling = autoFillTime > 0 && value >= m_value;
    if (m_ValueFilling) {
        // At 0.5 s the speed is 2 per second, so a rise from 0.2 to 0.7 takes 0.25 s.
        m_ValudFillSpeed = 1 / autoFillTime;
        return;
    }
    m_value = value;
    RefreshValue();
    CallIfSet(onValueChanged, m_value);
    CallIfSet(onCompeleted);
}

void UIProgress::CompleteToweenerNow() {
    if (std::exchange(m_ValueFilling, false)) {
        m_value = m_targetValue;
        RefreshValue();
        CallIfSet(onCompeleted);
    }
}

void UIProgress::OnFrame() {
    if (!m_ValueFilling || m_value == m_targetValue) {
        return;
    }
    // Min() lands exactly on the target, which lets the comparison below detect the end.
    m_value = Min(m_value + OrrinTime::deltaTime * m_ValudFillSpeed, m_targetValue);
    if (m_value == m_targetValue) {
        // Cleared before the callback, which may start the next fill.
        m_ValueFilling = false;
        CallIfSet(onCompeleted);
    }
    if (!isDestroyed()) {
        RefreshValue();
        CallIfSet(onValueChanged, m_value);
    }
}

void UIProgress::OnEnabled() {
    m_ValueFilling = false;
    m_targetValue = m_value;
    RefreshValue();
}

} // namespace orrin
