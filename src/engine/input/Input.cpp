/*
 * Collects reported input in a queue and applies it once a frame, in the input step, so that the
 * queries answer alike all through the frame. The shared state is made on first use, and that is
 * when it starts listening for the step. Each step ages the pointers, clears the wheel and the
 * keystrokes, then applies reports in order. It stops at the first that would hide a press or
 * release, and leaves that and everything behind it for the next frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "engine/base/app/FrameStep.h"

namespace orrin::engine::Input {
namespace {

struct Wheel {
    float2 notches;
};

using Report = std::variant<Touch, Wheel, Keystroke>;

struct State {
    State() {
        OnFrameStep(FrameStep::Input).Add([this] { BeginFrame(); });
    }

    // Suppose a press, a release and a key are reported between two frames. The first frame
    // applies the press and stops at the release, which holds the key back too. The second ages
    // the pointer to `Stationary`, then applies both. The third drops the pointer.
    void BeginFrame() {
        AgePointers();
        wheel = {};
        keystrokes.clear();

        const auto isApplied = [this](Report& report) {
            // `each` is not const, so that a keystroke can be moved out of its report.
            return std::visit([this](auto& each) { return Apply(each); }, report);
        };
        auto next = reports.begin();
        while (next != reports.end() && isApplied(*next)) {
            ++next;
        }
        reports.erase(reports.begin(), next);
    }

    // A pointer that is over has been seen for one frame and goes. The others count as resting
    // until a report says otherwise.
    void AgePointers() {
        std::erase_if(pointers, [](const Touch& pointer) { return pointer.isOver(); });
        for (Touch& pointer : pointers) {
            pointer.phase = TouchPhase::Stationary;
            pointer.delta = {};
        }
    }

    // The result points into `pointers`, so it holds only until that is changed.
    Touch* FindPointer(int id) {
        const auto found = std::ranges::find(pointers, id, &Touch::id);
        return found == pointers.end() ? nullptr : &*found;
    }

    /// False when it has to wait for the next frame.
    bool Apply(const Touch& report) {
        Touch* pointer = FindPointer(report.id);
        // The phase set in this frame has to stay visible until the frame ends. Even a move waits
        // behind a press, since it would overwrite `Began`.
        if (pointer && (pointer->phase == TouchPhase::Began || pointer->isOver())) {
            return false;
        }
        if (pointer && report.phase == TouchPhase::Began) {
            // Its release was lost, as happens when the window loses the focus.
            pointer->phase = TouchPhase::Cancelled;
            // The press stays queued. By the next frame the cancelled pointer is gone, and the
            // press starts a new one.
            return false;
        }
        if (pointer) {
            // Adds up over all the moves of a frame: from x = 10 to 14 and then to 20 gives a
            // delta of 10. The position of a release counts as well.
            pointer->delta += report.position - pointer->position;
            pointer->position = report.position;
            pointer->phase = report.phase;
        } else if (report.phase == TouchPhase::Began) {
            // A new finger goes in front of the mouse, which keeps the mouse last. Without a
            // pointer, reports of other phases add none: a mouse moving with its button up only
            // updates `mousePosition` below.
            pointers.insert(pointers.end() - (FindPointer(Touch::k_MouseId) ? 1 : 0), report);
        }
        NoteDevice(report);
        return true;
    }

    bool Apply(const Wheel& report) {
        wheel += report.notches;
        return true;
    }

    // May empty the report, because it always answers true and `BeginFrame` then erases it.
    bool Apply(Keystroke& report) {
        keystrokes.push_back(std::move(report));
        return true;
    }

    void NoteDevice(const Touch& report) {
        if (report.id == Touch::k_MouseId) {
            mousePosition = report.position;
            isMousePresent = true;
        } else {
            isTouchSupported = true;
        }
    }

    std::vector<Report> reports;
    /// The mouse, when it is there, is the last.
    std::vector<Touch> pointers;
    std::vector<Keystroke> keystrokes;
    float2 mousePosition{};
    float2 wheel{};
    bool isMousePresent = false;
    bool isTouchSupported = false;
    bool isTextInputActive = false;
    std::string clipboard;
    Services services;
};

State& TheState() {
    static Immortal<State> state;
    return *state;
}

const Touch* Mouse() {
    return TheState().FindPointer(Touch::k_MouseId);
}

} // namespace

bool touchSupported() {
    return TheState().isTouchSupported;
}

void SetTouchSupported(bool supported) {
    TheState().isTouchSupported = supported;
}

std::span<const Touch> touches() {
    // Cutting off the last element works because `Apply` keeps the mouse at the end.
    return pointers().first(pointers().size() - (Mouse() ? 1 : 0));
}

std::span<const Touch> pointers() {
    return TheState().pointers;
}

float2 mousePosition() {
    return TheState().mousePosition;
}

bool mousePresent() {
    return TheState().isMousePresent;
}

bool mouseWentDown() {
    return Mouse() && Mouse()->phase == TouchPhase::Began;
}

// Already true in the frame of the press, and false in that of the release.
bool mouseIsHeld() {
    return Mouse() && !Mouse()->isOver();
}

bool mouseWentUp() {
    return Mouse() && Mouse()->isOver();
}

float2 wheel() {
    return TheState().wheel;
}

bool KeyWentDown(Key key) {
    return std::ranges::any_of(keystrokes(), [key](const auto& each) { return each.key == key && !each.isRepeat; });
}

std::span<const Keystroke> keystrokes() {
    return TheState().keystrokes;
}

void SetTextInputActive(bool active) {
    // The wish is stored even without a host, and a host is told only when it changes.
    if (std::exchange(TheState().isTextInputActive, active) != active && services().setTextInputActive) {
        services().setTextInputActive(active);
    }
}

bool isTextInputActive() {
    return TheState().isTextInputActive;
}

std::string clipboard() {
    return services().getClipboard ? services().getClipboard() : TheState().clipboard;
}

void SetClipboard(const std::string& text) {
    if (services().setClipboard) {
        services().setClipboard(text);
    } else {
        TheState().clipboard = text;
    }
}

Services& services() {
    return TheState().services;
}

void InjectTouch(int id, TouchPhase phase, float2 position) {
    // The delta is left at zero; `Apply` works it out from the pointer's earlier position.
    TheState().reports.emplace_back(Touch{.id = id, .position = position, .phase = phase});
}

void InjectMouseMove(float2 position) {
    InjectTouch(Touch::k_MouseId, TouchPhase::Moved, position);
}

void InjectMouseButton(bool isDown, float2 position) {
    InjectTouch(Touch::k_MouseId, isDown ? TouchPhase::Began : TouchPhase::Ended, position);
}

void InjectWheel(float2 notches) {
    TheState().reports.emplace_back(Wheel{notches});
}

void InjectKeystroke(Keystroke keystroke) {
    TheState().reports.emplace_back(std::move(keystroke));
}

} // namespace orrin::engine::Input
