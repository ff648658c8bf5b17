/*
 * Turns the changing distance between two fingers, or a turn of the wheel, into multipliers. Both
 * ways end in `Scale`, which begins the gesture if it is not active and then moves it to
 * Executing. A touch gesture keeps its last distance as the base of the next multiplier; the wheel
 * leaves that field alone.
 */
#include "engine/input/gestures/ScaleGestureRecognizer.h"

namespace orrin::engine {
namespace {

constexpr float k_ScalePerNotch = 1.1f;
/// In pixels. Fingers on one spot would make the multiplier zero, and the next one infinite.
constexpr float k_MinFingerDistance = 1;

} // namespace

void ScaleGestureRecognizer::OnTouchesBegan() {
    if (isTouchCountInRange()) {
        CalculateFocus();
        m_Distance = FingerDistance();
    }
}

void ScaleGestureRecognizer::OnTouchesMoved() {
    if (isTouchCountInRange()) {
        CalculateFocus();
        const float distance = FingerDistance();
        // From 100 to 150 pixels apart gives 1.5, and 150 becomes the next base.
        Scale(distance / std::exchange(m_Distance, distance));
    }
}

void ScaleGestureRecognizer::OnTouchesEnded() {
    CalculateFocus();
    SetState(isActive() ? GestureState::Ended : GestureState::Failed);
}

void ScaleGestureRecognizer::OnWheel(float2 position, float notches) {
    if (!trackedTouches().empty()) {
        return;
    }
    StartFocusAt(position);
    // Notches multiply: 2 give 1.21, and -1 about 0.91.
    if (Scale(std::pow(k_ScalePerNotch, notches))) {
        SetState(GestureState::Ended);
    }
}

float ScaleGestureRecognizer::FingerDistance() const {
    const std::span<const TrackedTouch> fingers = trackedTouches();
    return Max(Distance(fingers.front().position, fingers.back().position), k_MinFingerDistance);
}

bool ScaleGestureRecognizer::Scale(float multiplier) {
    m_ScaleMultiplier = 1;
    if (!isActive() && !SetState(GestureState::Began)) {
        return false;
    }
    m_ScaleMultiplier = multiplier;
    return SetState(GestureState::Executing);
}

} // namespace orrin::engine
