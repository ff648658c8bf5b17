/*
 * Passes the drag events on to the scroll rectangle and then to its own callbacks. The position
 * stored when a drag begins is compared with the one at its end to tell the direction, which is
 * set before `onEndDrag` is called.
 */
#include "ui/scroll/UIScrollDragListener.h"

#include "engine/base/Callback.h"

namespace orrin {

void UIScrollDragListener::OnBeginDrag(PointerEvent& event) {
    isDraging = true;
    lastValue = position();
    m_ScrollRect->OnBeginDrag(event);
    CallIfSet(onBeginDrag, event);
}

void UIScrollDragListener::OnDrag(PointerEvent& event) {
    m_ScrollRect->OnDrag(event);
    CallIfSet(onDrag, event);
}

void UIScrollDragListener::OnEndDrag(PointerEvent& event) {
    isDraging = false;
    if (m_ScrollRect->vertical) {
        // Going from 0.2 to 0.5 gives `Bottom`, from 0.5 to 0.2 `Top`.
        dirType = position() > lastValue ? DirectType::Bottom : DirectType::Top;
    } else {
        dirType = position() > lastValue ? DirectType::Left : DirectType::Right;
    }
    m_ScrollRect->OnEndDrag(event);
    CallIfSet(onEndDrag, event);
}

void UIScrollDragListener::OnPointerClick(PointerEvent&) {
    if (!isDraging) {
        CallIfSet(onClick);
    }
}

} // namespace orrin
