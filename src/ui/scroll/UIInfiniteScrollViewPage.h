#pragma once

#include "ui/scroll/UIInfiniteScrollView.h"
#include "ui/scroll/UIScrollRect.h"

namespace orrin {

/// Makes a pager of the `UIScrollRect` and the `UIInfiniteScrollView` on its object: a drag ends on the cell before,
/// the same one or the next.
class UIInfiniteScrollViewPage : public CanvasBehaviour {
public:
    static void Describe(TypeBuilder<UIInfiniteScrollViewPage>& type);

    /// Takes the page that is nearest to the scroll position for the current one.
    void ResetPate();
    /// By the content's x alone, whatever the axis.
    int32_t GetCurPage() const;
    /// Snaps as at the end of a drag.
    void Check();

    /// The share of a page that a drag must cover to turn it.
    float checkValue = 0.5f;
    Ref<RectangleTransform> Content;
    /// Told the page at every snap, also one back to the same page.
    std::function<void(int32_t page)> OnChangePage;

private:
    void OnWake() override;
    void OnDragBegin();
    void OnDragEnd();

    /// From 0 on the first page to 1 on the last.
    float progress() const;
    int32_t lastPage() const { return std::max(m_InfiniteScrollView->TotalCount() - 1, 0); }

    Ref<UIScrollRect> m_UIScrollRect;
    Ref<UIInfiniteScrollView> m_InfiniteScrollView;
    int32_t m_CurPage = 0;
    float m_StartPos = 0;
    bool m_IsDragging = false;
};

} // namespace orrin
