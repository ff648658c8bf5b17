#pragma once

#include "ui/scroll/UIScrollRect.h"

namespace orrin {

/// Reports the drags of the scroll rectangle on its object, and the clicks that are no part of one.
class UIScrollDragListener : public CanvasBehaviour, public DragHandler, public ClickHandler {
public:
    enum class DirectType : uint32_t { None, Left, Right, Top, Bottom };

    Ref<ScrollRectangle> scrollRect() const { return m_ScrollRect; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    /// Where the finger went in the last drag; one that ended where it began counts as `Top` or `Right`.
    DirectType dirType = DirectType::None;
    bool isDraging = false;
    DragCallback onBeginDrag;
    DragCallback onDrag;
    DragCallback onEndDrag;
    std::function<void()> onClick;

private:
    void OnWake() override { m_ScrollRect = GetComponent<ScrollRectangle>(); }

    float position() const {
        return m_ScrollRect->normalizedPosition()[m_ScrollRect->vertical ? k_Vertical : k_Horizontal];
    }

    Ref<ScrollRectangle> m_ScrollRect;
    float lastValue = 0;
};

} // namespace orrin
