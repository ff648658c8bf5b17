#pragma once

#include <string_view>

#include "engine/input/Input.h"

/// One finger and the keyboard. Each of these runs the frames that it takes; positions are screen pixels.
namespace orrin::test {

void FingerDown(float2 position);
void FingerMove(float2 position);
void FingerUp(float2 position);

void Tap(float2 position);
/// Presses, moves in a straight line over this many frames, and lets go while still moving.
void Drag(float2 from, float2 to, int frames = 10);

void PressKey(Key key, bool shift = false, bool control = false);
void TypeText(std::string_view text);

} // namespace orrin::test
