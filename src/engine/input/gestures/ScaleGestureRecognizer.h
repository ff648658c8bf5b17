#pragma once

#include "engine/input/gestures/GestureRecognizer.h"

namespace orrin::engine {

/// A pinch, which begins when one of two fingers moves. A turn of the mouse wheel is a whole pinch at the pointer.
class ScaleGestureRecognizer final : public GestureRecognizer {
public:
    ScaleGestureRecognizer() : GestureRecognizer(2, 2) {}

    /// The fingers' distance over that of the previous update; 1 at the beginning.
    float scaleMultiplier() const { return m_ScaleMultiplier; }

private:
    void OnTouchesBegan() override;
    void OnTouchesMoved() override;
    void OnTouchesEnded() override;
    void OnWheel(float2 position, float notches) override;

    float FingerDistance() const;
    /// Begins first, if it has to. False when it could not.
    bool Scale(float multiplier);

    float m_Distance = 0;
    float m_ScaleMultiplier = 1;
};

} // namespace orrin::engine
