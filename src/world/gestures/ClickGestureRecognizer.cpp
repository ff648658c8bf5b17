/*
 * Turns one finger's touch into a click or a long press. The touch begins the gesture and may
 * start a timer, whose firing moves it to executing. Lifting the finger then ends or fails it by
 * hold time and distance, and leaving the active states clears the timer and the settings of that
 * press.
 */
#include "world/gestures/ClickGestureRecognizer.h"

#include "engine/base/time/Clock.h"

namespace orrin {
namespace {

constexpr float k_MinLongClickDelay = 0.01f;

} // namespace

void ClickGestureRecognizer::OnTouchesBegan() {
    CalculateFocus();
    clickType = ClickType::Click;
    // The delay is read after `SetState`, because the listeners of that call set it for this
    // press.
    if (SetState(GestureState::Began) && longClickTimeStart > k_MinLongClickDelay) {
        m_LongClickCall = GestureHost::Instance().CallAfter(longClickTimeStart, [this] { BeginLongClick(); });
    }
}

void ClickGestureRecognizer::BeginLongClick() {
    // A listener may drop this recognizer.
    const std::shared_ptr<GestureRecognizer> self = shared_from_this();
    clickType = ClickType::LongClickExceting;
    SetState(GestureState::Executing);
    m_LongClickBeginTime = Clock::realtime();
}

void ClickGestureRecognizer::CancelLongClick() {
    GestureHost::Instance().Cancel(std::exchange(m_LongClickCall, GestureHost::CallId::None));
}

void ClickGestureRecognizer::OnTouchesMoved() {
    CalculateFocus();
    if (!AreTouchesWithin(ThresholdUnits)) {
        SetState(GestureState::Failed);
    }
}

void ClickGestureRecognizer::OnTouchesEnded() {
    CalculateFocus();
    const bool isLong = clickType == ClickType::LongClickExceting;
    // With a start of 0.5 and a length of 1, a finger lifted 1.2 seconds after landing was held
    // for about 0.7 and fails.
    const bool isTooShort = isLong && Clock::realtime() - m_LongClickBeginTime < longClickTimeLength;
    if (isTooShort || !AreTouchesWithin(ThresholdUnits)) {
        SetState(GestureState::Failed);
        return;
    }
    if (isLong) {
        clickType = ClickType::LongClickSuccess;
    }
    SetState(GestureState::Ended);
}

void ClickGestureRecognizer::OnStateChanged() {
    if (!isActive()) {
        CancelLongClick();
        longClickTimeStart = longClickTimeLength = k_Idle;
        clickType = ClickType::Click;
    }
}

} // namespace orrin
