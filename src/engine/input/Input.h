#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/math/Vector.h"

namespace orrin::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger. Positions are in pixels from the bottom left of the screen.
struct Touch {
    /// The id of the mouse where it stands in for a finger.
    static constexpr int k_MouseId = -1;

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

    int id = 0;
    float2 position{};
    /// Since the last frame.
    float2 delta{};
    TouchPhase phase = TouchPhase::Began;
};

/// The keys that mean something here. A phone's back button is `Escape`.
enum class Key { None, Escape, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X };

/// A key that went down or repeated, or, with `Key::None`, text that was typed.
struct Keystroke {
    Key key = Key::None;
    bool shift = false;
    bool control = false;
    bool isRepeat = false;
    /// UTF-8.
    std::string text{};
};

/// What the player is doing. It changes only in the frame's input step, so all of a frame sees the same. Main thread
/// only.
namespace Input {

/// True once a finger has been seen, or the host has said so.
bool touchSupported();
void SetTouchSupported(bool supported);

/// The fingers that are down or have lifted in this frame, oldest first. The mouse is not among them.
std::span<const Touch> touches();
/// The same with the mouse as one more finger while its primary button is in use.
std::span<const Touch> pointers();

float2 mousePosition();
/// False until a mouse has moved or clicked.
bool mousePresent();
/// Whether the primary button went down in this frame, is held, or came up in this frame.
bool mouseWentDown();
bool mouseIsHeld();
bool mouseWentUp();
/// Notches turned in this frame; positive to the right and away from the player.
float2 wheel();

/// In this frame, not counting repeats.
bool KeyWentDown(Key key);
/// This frame's keys and text, in order.
std::span<const Keystroke> keystrokes();

/// Asks for typed text, which on a phone shows the keyboard.
void SetTextInputActive(bool active);
bool isTextInputActive();

std::string clipboard();
void SetClipboard(const std::string& text);

/// What a host with a window provides. Without one the clipboard is the process's own.
struct Services {
    std::function<void(bool active)> setTextInputActive;
    std::function<std::string()> getClipboard;
    std::function<void(const std::string& text)> setClipboard;
};

Services& services();

/// How the host, or a test, reports input. It shows from the next frame on, in order; what would hide a press or a
/// release waits a frame longer, so even the shortest tap is seen.
void InjectTouch(int id, TouchPhase phase, float2 position);
void InjectMouseMove(float2 position);
void InjectMouseButton(bool isDown, float2 position);
void InjectWheel(float2 notches);
void InjectKeystroke(Keystroke keystroke);

} // namespace Input

} // namespace orrin::engine
