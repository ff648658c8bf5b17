/*
 * Decides when a moving finger counts as a drag, arming the threshold again whenever
 * `CalculateFocus` answers true and otherwise measuring the travel from the start focus until it
 * is reached.
 */
#include "world/gestures/DragGestureRecognizer.h"

#include "engine/input/gestures/GestureHost.h"

namespace orrin {

void DragGestureRecognizer::OnTouchesEnded() {
    // The last position counts too, so a drag can still begin with the lift and then end at once.
    ProcessTouches();
    SetState(isActive() ? GestureState::Ended : GestureState::Failed);
}

void DragGestureRecognizer::ProcessTouches() {
    if (CalculateFocus()) {
        needsDistanceThreshold = ThresholdUnits > 0;
        SetState(needsDistanceThreshold ? GestureState::Possible : GestureState::Began);
    } else if (!needsDistanceThreshold) {
        SetState(GestureState::Executing);
    } else if (GestureHost::Instance().DistanceInUnits(startFocus(), focus()) < ThresholdUnits) {
        SetState(GestureState::Possible);
    } else {
        needsDistanceThreshold = false;
        if (SetState(GestureState::Began)) {
            SetState(GestureState::Executing);
        }
    }
}

} // namespace orrin
