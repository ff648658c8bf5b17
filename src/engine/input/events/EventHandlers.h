#pragma once

// A component takes events by deriving from these:
//
//     class Card : public CanvasBehaviour, public ClickHandler {
//         void OnPointerClick(PointerEvent& event) override;
//     };
//
// An event goes to the nearest object at or above the hit that has an enabled handler of its kind, and there to every
// one. A handler may destroy anything; what it throws goes to the console.

#include "engine/input/events/PointerEvent.h"

namespace orrin::engine {

/// Unlike the others, every such handler at or above the hit is told.
class HoverHandler {
public:
    virtual void OnPointerEnter(PointerEvent& /*event*/) {}
    virtual void OnPointerExit(PointerEvent& /*event*/) {}

protected:
    ~HoverHandler() = default;
};

class PressHandler {
public:
    virtual void OnPointerDown(PointerEvent& /*event*/) {}
    /// Wherever the pointer is by then; early when another object starts to drag.
    virtual void OnPointerUp(PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// The pointer went down and came up over this object. After `OnPointerUp` and before `OnEndDrag`.
    virtual void OnPointerClick(PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// The pointer went down; it may never move far enough for a drag.
    virtual void OnInitializeDrag(PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& /*event*/) {}
    virtual void OnEndDrag(PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// A drag of the event's `draggedObject` ended over this object.
    virtual void OnDrop(PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

enum class MoveDirection { Left, Right, Up, Down };

/// These go to the event system's selected object only. A press on anything else clears the selection.
class SelectionHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Every frame. Answer true to keep this frame's keys, so that no move, submit or cancel follows from them.
    virtual bool OnUpdateSelected() { return false; }
    /// From the arrow keys, Enter and Escape.
    virtual void OnMove(MoveDirection /*direction*/) {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}

protected:
    ~SelectionHandler() = default;
};

} // namespace orrin::engine
