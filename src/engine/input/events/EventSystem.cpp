/*
 * Runs the enabled system at the head of a shared list once in each frame's input step. Keys go to
 * the selected object first, then each touch is hit-tested and fed to the tracker kept for its id,
 * and last come the hovering mouse and the wheel. Handlers run in the middle of all this and may
 * change the selection or disable the system, so selection changes can nest, and the cancelling of
 * pointers waits until the pass is over.
 */
#include "engine/input/events/EventSystem.h"

#include <algorithm>

#include "engine/base/app/FrameStep.h"
#include "engine/input/Input.h"
#include "engine/input/events/Dispatch.h"
#include "engine/input/events/EventHandlers.h"
#include "engine/input/events/Raycaster.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

constexpr std::pair<Key, MoveDirection> k_Arrows[] = {{Key::Left, MoveDirection::Left},
                                                      {Key::Right, MoveDirection::Right},
                                                      {Key::Up, MoveDirection::Up},
                                                      {Key::Down, MoveDirection::Down}};

} // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.Field("dragThreshold", &EventSystem::dragThreshold);
}

Ref<EventSystem> EventSystem::current() {
    return enabledSystems().empty() ? nullptr : enabledSystems().front();
}

// `m_Selected` is what is wanted and `m_Notified` is who was last told. If A is selected, B is
// asked for, and A's `OnDeselect` asks for C, the nested call tells C; back in the outer call the
// two fields agree, so B hears nothing.
void EventSystem::SetSelectedObject(Ref<SceneObject> object) {
    if (std::exchange(m_Selected, object) == object) {
        return;
    }
    Dispatch::Send(std::exchange(m_Notified, nullptr), &SelectionHandler::OnDeselect);
    // A handler may have selected something else, which has been told by now.
    if (m_Notified != m_Selected) {
        // Set before the handlers run, so that one that selects something else from `OnSelect` has
        // this object deselected first.
        m_Notified = m_Selected;
        Dispatch::Send(m_Selected, &SelectionHandler::OnSelect);
    }
}

void EventSystem::OnEnabled() {
    enabledSystems().emplace_back(this);
}

void EventSystem::OnDisabled() {
    std::erase(enabledSystems(), this);
    // In the middle of a pass a tracker from the list is still in use further up the stack, so
    // `Process` cancels the pointers at its end instead.
    if (!m_IsProcessing) {
        CancelPointers();
    }
}

std::vector<Ref<EventSystem>>& EventSystem::enabledSystems() {
    static Immortal<std::vector<Ref<EventSystem>>> systems;
    // Registered once, on the first use of the list, and never tied to one system: the step asks
    // for `current()` anew in each frame.
    [[maybe_unused]] static const SignalToken step = [] {
        // Using the input adds it to the step, and it has to come first.
        Input::pointers();
        return OnFrameStep(FrameStep::Input).Add([] {
            if (const Ref<EventSystem> system = current()) {
                system->Process();
            }
        });
    }();
    return *systems;
}

void EventSystem::Process() {
    m_IsProcessing = true;
    ProcessKeys();
    for (const Touch& pointer : Input::pointers()) {
        ProcessPointer(pointer);
    }
    ProcessMouse();
    m_IsProcessing = false;
    if (!isActiveAndEnabled()) {
        CancelPointers();
    }
}

void EventSystem::ProcessKeys() {
    bool areKeysTaken = false;
    // `|=` does not short-circuit, so every handler gets its update even after one has taken the
    // keys.
    Dispatch::ToEach<SelectionHandler>(m_Selected, [&](auto& each) { areKeysTaken |= each.OnUpdateSelected(); });
    if (areKeysTaken) {
        return;
    }
    // `m_Selected` is read again for each key. If Left moves the selection to another object, an
    // Enter in the same frame submits that one.
    for (const auto& [key, direction] : k_Arrows) {
        if (Input::KeyWentDown(key)) {
            Dispatch::Send(m_Selected, &SelectionHandler::OnMove, direction);
        }
    }
    if (Input::KeyWentDown(Key::Enter)) {
        Dispatch::Send(m_Selected, &SelectionHandler::OnSubmit);
    }
    if (Input::KeyWentDown(Key::Escape)) {
        Dispatch::Send(m_Selected, &SelectionHandler::OnCancel);
    }
}

void EventSystem::ProcessPointer(const Touch& pointer) {
    PointerTracker& tracker = TrackerOf(pointer.id);
    const PointerHit hit = HitAt(pointer.position);
    tracker.MoveTo(pointer.position, pointer.delta, hit);
    if (pointer.phase == TouchPhase::Began) {
        // Comes before the press, so that a handler of `OnPointerDown` can select its own object
        // and keep it selected.
        if (Dispatch::FindTarget<SelectionHandler>(hit.object) != m_Selected) {
            SetSelectedObject(nullptr);
        }
        tracker.Press();
    } else if (pointer.phase == TouchPhase::Cancelled) {
        tracker.Cancel();
    } else {
        tracker.Drag(dragThreshold);
    }

    // The drag step above has already run for this last position, so a move that reaches the
    // threshold in the frame of the lift still counts as a drag. A lifted finger hovers over
    // nothing, while the mouse stays where it is.
    if (pointer.phase == TouchPhase::Ended) {
        tracker.Release();
        if (pointer.id != Touch::k_MouseId) {
            tracker.Leave();
        }
    }
}

void EventSystem::ProcessMouse() {
    if (!Input::mousePresent()) {
        return;
    }
    PointerTracker& tracker = TrackerOf(Touch::k_MouseId);
    if (!Input::mouseIsHeld() && !Input::mouseWentUp()) {
        tracker.MoveTo(Input::mousePosition(), {}, HitAt(Input::mousePosition()));
    }
    if (Input::wheel() != float2(0)) {
        tracker.Scroll(Input::wheel());
    }
}

// The list is taken out first, so a nested call finds nothing left to cancel.
void EventSystem::CancelPointers() {
    // A handler may enable and disable this component again.
    for (PointerTracker& tracker : std::exchange(m_Trackers, {})) {
        tracker.Cancel();
    }
}

// Prefers the tracker that has this id, then an idle one, and grows the list only when all are
// busy. Growing may move the trackers, so a returned reference must not be kept past the next
// call.
PointerTracker& EventSystem::TrackerOf(int id) {
    auto found = std::ranges::find(m_Trackers, id, &PointerTracker::id);
    if (found == m_Trackers.end()) {
        found = std::ranges::find(m_Trackers, false, &PointerTracker::isInUse);
    }
    PointerTracker& tracker = found == m_Trackers.end() ? m_Trackers.emplace_back() : *found;
    tracker.SetId(id);
    return tracker;
}

PointerHit EventSystem::HitAt(float2 position) {
    Raycaster::RaycastAll(position, m_Hits);
    return m_Hits.empty() ? PointerHit{} : m_Hits.front();
}

} // namespace orrin::engine
