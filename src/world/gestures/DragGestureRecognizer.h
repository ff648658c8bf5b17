#pragma once

#include "engine/input/gestures/GestureRecognizer.h"

namespace orrin {

/// A drag of one finger.
class DragGestureRecognizer final : public GestureRecognizer {
public:
    DragGestureRecognizer() : GestureRecognizer(1, 1) {}

    /// How far the finger must travel before the drag begins; with 0 or less it begins with the touch.
    float ThresholdUnits = 0.07f;

private:
    void OnTouchesBegan() override { ProcessTouches(); }
    void OnTouchesMoved() override { ProcessTouches(); }
    void OnTouchesEnded() override;

    void ProcessTouches();

    bool needsDistanceThreshold = false;
};

} // namespace orrin
