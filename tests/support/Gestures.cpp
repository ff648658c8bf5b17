/*
 * Turns gestures and keystrokes into injected input. Every step runs one frame after its
 * injection, so a press, each move and the release are seen in separate frames.
 */
#include "support/Gestures.h"

#include "support/EngineTest.h"

namespace orrin::test {
namespace {

// Always touch 0, so these gestures cannot overlap as two fingers.
void Finger(TouchPhase phase, float2 position) {
    Input::InjectTouch(0, phase, position);
    RunFrames();
}

} // namespace

void FingerDown(float2 position) {
    Finger(TouchPhase::Began, position);
}

void FingerMove(float2 position) {
    Finger(TouchPhase::Moved, position);
}

void FingerUp(float2 position) {
    Finger(TouchPhase::Ended, position);
}

void Tap(float2 position) {
    FingerDown(position);
    FingerUp(position);
}

void Drag(float2 from, float2 to, int frames) {
    FingerDown(from);
    // Counts from 1, so the last move lands on `to`: from 0 to 100 in 10 frames it visits 10, 20
    // and so on to 100. With the press and the release that makes 12 frames.
    for (int i = 1; i <= frames; ++i) {
        FingerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    FingerUp(to);
}

void PressKey(Key key, bool shift, bool control) {
    Input::InjectKeystroke({.key = key, .shift = shift, .control = control});
    RunFrames();
}

void TypeText(std::string_view text) {
    Input::InjectKeystroke({.text = std::string(text)});
    RunFrames();
}

} // namespace orrin::test
