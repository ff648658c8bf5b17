/*
 * Keeps one pointer's event up to date and decides who hears of it. Each frame starts with
 * `MoveTo`, which stores the hit and updates the hover; press, drag, release and scroll then work
 * from that stored hit. The targets of press, click and drag are fixed when the pointer goes down
 * and stay until the press or drag ends, wherever the pointer goes.
 */
#include "engine/input/events/PointerTracker.h"

#include <algorithm>

#include "engine/input/events/Dispatch.h"
#include "engine/input/events/EventHandlers.h"

namespace orrin::engine {

using Dispatch::FindTarget;
using Dispatch::Send;

void PointerTracker::MoveTo(float2 position, float2 delta, const PointerHit& hit) {
    m_Event.position = position;
    m_Event.delta = delta;
    m_Event.hitObject = hit.object;
    m_Event.enterCamera = hit.camera;
    Hover(hit.object);
}

void PointerTracker::Press() {
    m_IsDown = true;
    m_Event.pressPosition = m_Event.position;
    m_Event.pressCamera = m_Event.enterCamera;

    m_ClickTarget = FindTarget<ClickHandler>(m_Event.hitObject);
    const Ref<SceneObject> pressed = FindTarget<PressHandler>(m_Event.hitObject);
    // Falls back to the click target, so that `BeginDrag` can tell whether the drag belongs to the
    // object that was pressed, even if that has no press handler.
    m_Event.pressedObject = pressed ? pressed : m_ClickTarget;
    Send(pressed, &PressHandler::OnPointerDown, m_Event);

    m_Event.draggedObject = FindTarget<DragHandler>(m_Event.hitObject);
    Send(m_Event.draggedObject, &DragHandler::OnInitializeDrag, m_Event);
}

void PointerTracker::Drag(float threshold) {
    if (!m_Event.draggedObject || m_Event.delta == float2(0)) {
        return;
    }
    // Measured from the press and not from the last frame. With a threshold of 10, a move by (6,
    // 0) and then by (0, 8) ends 10 pixels away and begins the drag, and `OnDrag` follows in the
    // same frame.
    if (!m_Event.isDragging && Distance(m_Event.position, m_Event.pressPosition) >= threshold) {
        BeginDrag();
    }
    if (m_Event.isDragging) {
        Send(m_Event.draggedObject, &DragHandler::OnDrag, m_Event);
    }
}

void PointerTracker::Release() {
    // `EndPress` clears the field, so the target is saved for the click that comes after it.
    const Ref<SceneObject> clickTarget = m_ClickTarget;
    EndPress();
    if (clickTarget && clickTarget == FindTarget<ClickHandler>(m_Event.hitObject)) {
        Send(clickTarget, &ClickHandler::OnPointerClick, m_Event);
    }
    // The drop goes out before `EndDrag`, which clears the dragged object that the drop handler
    // wants to read.
    if (m_Event.isDragging) {
        Send(FindTarget<DropHandler>(m_Event.hitObject), &DropHandler::OnDrop, m_Event);
    }
    EndDrag();
}

void PointerTracker::Cancel() {
    // The exit comes first, so that a button that acts on the release knows that it was abandoned.
    Leave();
    EndPress();
    EndDrag();
}

void PointerTracker::Scroll(float2 notches) {
    m_Event.scrollDelta = notches;
    Send(FindTarget<ScrollHandler>(m_Event.hitObject), &ScrollHandler::OnScroll, m_Event);
    m_Event.scrollDelta = {};
}

void PointerTracker::Hover(Ref<SceneObject> object) {
    const auto isStillHovered = [object](Ref<SceneObject> hovered) {
        return object && hovered && object->transform()->IsBelow(hovered->transform());
    };
    // Backwards, so the deepest object is left first and erasing does not disturb the indices
    // still to come.
    for (size_t i = m_Hovered.size(); i-- > 0;) {
        if (const Ref<SceneObject> hovered = m_Hovered[i]; !isStillHovered(hovered)) {
            m_Hovered.erase(m_Hovered.begin() + static_cast<ptrdiff_t>(i));
            Send(hovered, &HoverHandler::OnPointerExit, m_Event);
        }
    }

    const auto kept = std::ssize(m_Hovered);
    for (Ref<Transform> above = object ? object->transform() : nullptr; above;) {
        const Ref<SceneObject> entered = above->sceneObject();
        // Read before the handlers run, as they may destroy the object just entered.
        above = above->parent();
        if (std::ranges::find(m_Hovered, entered) == m_Hovered.end()) {
            // Always at the same place, so each ancestor lands in front of its descendants. With
            // [Root, Panel] kept and a label in a button entered, the label goes in at 2, then the
            // button at 2: [Root, Panel, Button, Label].
            m_Hovered.insert(m_Hovered.begin() + kept, entered);
            Send(entered, &HoverHandler::OnPointerEnter, m_Event);
        }
    }
}

void PointerTracker::BeginDrag() {
    m_Event.isDragging = true;
    Send(m_Event.draggedObject, &DragHandler::OnBeginDrag, m_Event);
    // A list that starts to scroll takes the finger away from the item in it.
    if (m_Event.pressedObject != m_Event.draggedObject) {
        EndPress();
    }
}

// Harmless when repeated: the second time there is no pressed object to tell. Called from
// `BeginDrag`, it also rules out a later click.
void PointerTracker::EndPress() {
    Send(m_Event.pressedObject, &PressHandler::OnPointerUp, m_Event);
    m_Event.pressedObject = nullptr;
    m_ClickTarget = nullptr;
}

void PointerTracker::EndDrag() {
    if (m_Event.isDragging) {
        Send(m_Event.draggedObject, &DragHandler::OnEndDrag, m_Event);
    }
    m_Event.isDragging = false;
    m_Event.draggedObject = nullptr;
    m_IsDown = false;
}

} // namespace orrin::engine
