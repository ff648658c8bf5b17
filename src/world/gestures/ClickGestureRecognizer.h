#pragma once

#include "engine/input/gestures/GestureHost.h"
#include "engine/input/gestures/GestureRecognizer.h"

namespace orrin {

enum class ClickType : int32_t { Click, LongClickExceting, LongClickSuccess };

/// A tap or a long press of one finger. It begins with the touch, and executes once the press has become a long one.
class ClickGestureRecognizer final : public GestureRecognizer {
public:
    ClickGestureRecognizer() : GestureRecognizer(1, 1) {}
    ~ClickGestureRecognizer() override { CancelLongClick(); }

    /// In seconds, for one press: a listener sets them when it begins.
    float longClickTimeStart = k_Idle;
    float longClickTimeLength = k_Idle;
    /// How far the finger may wander.
    float ThresholdUnits = 0.05f;
    ClickType clickType = ClickType::Click;

private:
    static constexpr float k_Idle = -1;

    void OnTouchesBegan() override;
    void OnTouchesMoved() override;
    void OnTouchesEnded() override;
    void OnStateChanged() override;

    void BeginLongClick();
    void CancelLongClick();

    GestureHost::CallId m_LongClickCall = GestureHost::CallId::None;
    /// In real time.
    double m_LongClickBeginTime = 0;
};

} // namespace orrin
