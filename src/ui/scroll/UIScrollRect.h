#pragma once

#include <functional>

#include "engine/base/Callback.h"
#include "engine/canvas/ScrollRectangle.h"

namespace orrin {

using DragCallback = std::function<void(PointerEvent& event)>;

/// A scroll rectangle that tells of its drags; twice, when a component beside it passes the events on as well.
class UIScrollRect : public ScrollRectangle {
public:
    void OnBeginDrag(PointerEvent& event) override {
        ScrollRectangle::OnBeginDrag(event);
        CallIfSet(OnDragBegin, event);
    }

    void OnEndDrag(PointerEvent& event) override {
        ScrollRectangle::OnEndDrag(event);
        CallIfSet(OnDragEnd, event);
    }

    DragCallback OnDragBegin;
    DragCallback OnDragEnd;
};

} // namespace orrin
