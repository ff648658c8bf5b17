/*
 * Translates SDL's events into reports for `Input`, and lends it SDL's clipboard and text input in
 * return. Pointer positions go through the host, which turns window points into screen points. The
 * reports are queued there and show from the next input step, so nothing here changes what the
 * current frame sees.
 */
#include "engine/host/SdlInput.h"

#include <SDL.h>

#include "engine/host/SdlHost.h"
#include "engine/input/Input.h"

namespace orrin::engine::SdlInput {
namespace {

// Several codes may share one `Key`, but each code stands here once, so a press gives at most one
// keystroke. Codes not listed are dropped. Typed characters come separately, as `SDL_TEXTINPUT`,
// so pressing A in a text field can give both a `Key::A` and a text keystroke.
constexpr std::pair<SDL_Keycode, Key> k_Keys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_v, Key::V},
    {SDLK_x, Key::X},
};

void HandleKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : k_Keys) {
        if (code == event.keysym.sym) {
            Input::InjectKeystroke({.key = key,
                                    .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                                    .control = (event.keysym.mod & KMOD_CTRL) != 0,
                                    .isRepeat = event.repeat != 0});
        }
    }
}

void HandleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, const SdlHost& host) {
    // A touch pad reports fingers too, and moves the mouse with them.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // SDL gives fingers as fractions of the window: (0.5, 0.25) in 1920x1080 is the window
        // point (960, 270).
        const float2 position = host.ToScreenPoint(float2(event.x, event.y) * float2(host.windowSize()));
        // SDL's finger ids have 64 bits. The mask keeps the low 31, so the result is never
        // negative and cannot be taken for `Touch::k_MouseId`, which is -1.
        Input::InjectTouch(static_cast<int>(event.fingerId & INT32_MAX), phase, position);
    }
}

/// The middle of the pixel.
float2 MousePoint(int x, int y, const SdlHost& host) {
    // In a window 600 high that shows the screen unscaled, the top left pixel (0, 0) becomes (0.5,
    // 599.5).
    return host.ToScreenPoint(float2(x, y) + 0.5f);
}

std::string ClipboardText() {
    // The text is SDL's allocation and has to go back through `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetTextInputActive(bool active) {
    active ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace

void Connect() {
    // Otherwise every touch would arrive a second time, as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // `Input` passes on only changes, so a state chosen before the host existed has to be handed
    // to SDL once here.
    SetTextInputActive(Input::isTextInputActive());
    Input::services() = {.setTextInputActive = SetTextInputActive,
                         .getClipboard = ClipboardText,
                         .setClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }};
}

void Disconnect() {
    // With the functions empty, `Input` uses its own clipboard again and makes no more calls into
    // SDL.
    Input::services() = {};
}

void HandleEvent(const SDL_Event& event, const SdlHost& host) {
    switch (event.type) {
        case SDL_KEYDOWN:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            // The key stays `Key::None`, which marks the keystroke as text.
            return Input::InjectKeystroke({.text = event.text.text});
        case SDL_MOUSEMOTION:
            return Input::InjectMouseMove(MousePoint(event.motion.x, event.motion.y, host));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are ignored, as the mouse stands in for a single finger.
            if (event.button.button == SDL_BUTTON_LEFT) {
                Input::InjectMouseButton(event.button.state == SDL_PRESSED,
                                         MousePoint(event.button.x, event.button.y, host));
            }
            return;
        case SDL_MOUSEWHEEL:
            return Input::InjectWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
            return HandleFinger(event.tfinger, TouchPhase::Began, host);
        case SDL_FINGERMOTION:
            return HandleFinger(event.tfinger, TouchPhase::Moved, host);
        case SDL_FINGERUP:
            return HandleFinger(event.tfinger, TouchPhase::Ended, host);
        default:
            return;
    }
}

} // namespace orrin::engine::SdlInput
