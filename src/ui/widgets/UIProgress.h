#pragma once

#include <functional>

#include "engine/canvas/CanvasBehaviour.h"

namespace orrin {

/// The base of a bar that runs from 0 to 1. With an `autoFillTime` the displayed value rises towards the target at a
/// fixed speed; it always falls at once. Enabling the bar drops a running fill.
class UIProgress : public CanvasBehaviour {
public:
    static void Describe(TypeBuilder<UIProgress>& type);

    /// The target.
    float value() const { return m_targetValue; }
    void SetValue(float value) { SetTargetValue(value); }
    /// An animated write of the value that is displayed calls nothing.
    void SetTargetValue(float value);
    /// What is displayed.
    float realValue() const { return m_value; }

    /// Ends a running fill at its target, without `onValueChanged`.
    void CompleteToweenerNow();

    /// The displayed value has reached the target. It may start the next fill.
    std::function<void()> onCompeleted;
    /// Gets the displayed value.
    std::function<void(float)> onValueChanged;
    /// The seconds that a rise from 0 to 1 takes; none at 0 or less.
    float autoFillTime = 0;

protected:
    /// Draws `m_value`.
    virtual void RefreshValue() = 0;

    void OnEnabled() override;
    void OnDestroying() override { onCompeleted = nullptr; }

    float m_value = 0;

private:
    void OnFrame() override;

    float m_ValudFillSpeed = 0;
    bool m_ValueFilling = false;
    float m_targetValue = 0;
};

} // namespace orrin
