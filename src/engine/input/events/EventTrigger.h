/*
 * Turns each handler call into a signal for its kind, so that listeners can be attached to an
 * object without writing a handler class. The overrides all go through `Raise`, which picks the
 * signal by the kind's number and passes the pointer event along, or null for the selection kinds.
 */
#pragma once

#include <array>

#include "engine/base/Signal.h"
#include "engine/input/events/EventHandlers.h"
#include "engine/scene/Component.h"

namespace orrin::engine {

// The values index the array of callbacks, so they must run from 0 without gaps, and a new kind
// goes before `Count`.
enum class EventKind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializeDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    Submit,
    Cancel,
    Count
};

/// Takes every event and hands it to the callbacks of its kind. So nothing above it gets any, drags and scrolls
/// included, unless a subclass passes them on.
class EventTrigger : public Component,
                     public HoverHandler,
                     public PressHandler,
                     public ClickHandler,
                     public DragHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public SelectionHandler {
public:
    /// The event is null for the kinds that have no pointer.
    Signal<PointerEvent*>& callbacks(EventKind kind) { return At(m_Callbacks, kind); }

    void OnPointerEnter(PointerEvent& event) override { Raise(EventKind::PointerEnter, &event); }
    void OnPointerExit(PointerEvent& event) override { Raise(EventKind::PointerExit, &event); }
    void OnPointerDown(PointerEvent& event) override { Raise(EventKind::PointerDown, &event); }
    void OnPointerUp(PointerEvent& event) override { Raise(EventKind::PointerUp, &event); }
    void OnPointerClick(PointerEvent& event) override { Raise(EventKind::PointerClick, &event); }
    void OnInitializeDrag(PointerEvent& event) override { Raise(EventKind::InitializeDrag, &event); }
    void OnBeginDrag(PointerEvent& event) override { Raise(EventKind::BeginDrag, &event); }
    void OnDrag(PointerEvent& event) override { Raise(EventKind::Drag, &event); }
    void OnEndDrag(PointerEvent& event) override { Raise(EventKind::EndDrag, &event); }
    void OnDrop(PointerEvent& event) override { Raise(EventKind::Drop, &event); }
    void OnScroll(PointerEvent& event) override { Raise(EventKind::Scroll, &event); }
    void OnSelect() override { Raise(EventKind::Select); }
    void OnDeselect() override { Raise(EventKind::Deselect); }
    // The direction is dropped: listeners learn that there was a move, but not which way.
    void OnMove(MoveDirection) override { Raise(EventKind::Move); }
    void OnSubmit() override { Raise(EventKind::Submit); }
    void OnCancel() override { Raise(EventKind::Cancel); }
    bool OnUpdateSelected() override {
        Raise(EventKind::UpdateSelected);
        // The keys are never kept, so move, submit and cancel still follow in the same frame.
        return false;
    }

private:
    // For pointer kinds this is the tracker's own event, which later frames overwrite. A listener
    // should copy what it needs and not keep the pointer.
    void Raise(EventKind kind, PointerEvent* event = nullptr) { callbacks(kind).Emit(event); }

    // One signal for each kind, 17 in all, from `PointerEnter` at 0 to `Cancel` at 16.
    std::array<Signal<PointerEvent*>, static_cast<size_t>(EventKind::Count)> m_Callbacks;
};

} // namespace orrin::engine
