/*
 * Turns each drag into a jump to a single cell. The beginning of a drag stores the progress in
 * `m_StartPos`; its end measures how far the progress has moved, shifts `m_CurPage` by at most one
 * and sends the view there. `OnWake` has to run first, since it fetches the two components that
 * the rest works on.
 */
#include "ui/scroll/UIInfiniteScrollViewPage.h"

#include "engine/base/Callback.h"
#include "engine/scene/types/Describe.h"

namespace orrin {
namespace {

using Page = UIInfiniteScrollViewPage;

/// A page counts as current from this far before its start.
constexpr float k_PageLead = 100;

} // namespace

void Page::Describe(TypeBuilder<Page>& type) {
    type.Base<CanvasBehaviour>().Field("checkValue", &Page::checkValue);
}

void Page::ResetPate() {
    // With 5 cells, a progress of 0.6 gives floor(0.6 * 4 + 0.5) = 2. The lower end is held at 0
    // here, the upper end by `Check`.
    m_CurPage = std::max(FloorToInt(progress() * static_cast<float>(lastPage()) + 0.5f), 0);
}

int32_t Page::GetCurPage() const {
    const float width = Content->sizeDelta().x;
    const auto count = static_cast<float>(m_InfiniteScrollView->TotalCount());
    // With a width of 3000 and 10 cells a page is 300 wide, so page 3 starts at 900 and counts
    // from 800 on: an x of -850 gives 3, one of -750 gives 2.
    return width == 0 ? 0 : FloorToInt((std::abs(Content->anchoredPosition().x) + k_PageLead) / (width / count));
}

void Page::Check() {
    if (!m_UIScrollRect->enabled()) {
        return;
    }
    const float moved = progress() - m_StartPos;
    m_StartPos = progress();
    // Progress times the last page is a distance in pages. With 5 cells, a move of 0.15 is 0.6 of
    // a page and turns it at the default `checkValue`, while 0.1 is 0.4 and snaps back. A longer
    // drag still turns one page.
    if (std::abs(moved) * static_cast<float>(lastPage()) > checkValue) {
        m_CurPage += moved > 0 ? 1 : -1;
    }
    m_CurPage = std::clamp(m_CurPage, 0, lastPage());

    m_InfiniteScrollView->JumpToCell(m_CurPage, true);
    CallIfSet(OnChangePage, m_CurPage);
}

void Page::OnWake() {
    m_UIScrollRect = GetComponent<UIScrollRect>();
    m_InfiniteScrollView = GetComponent<UIInfiniteScrollView>();
    const auto whileAlive = [self = Ref(this)](void (Page::*handler)()) {
        return [=](PointerEvent&) {
            if (self) {
                (*self.*handler)();
            }
        };
    };
    m_UIScrollRect->OnDragBegin = whileAlive(&Page::OnDragBegin);
    m_UIScrollRect->OnDragEnd = whileAlive(&Page::OnDragEnd);
    Content = m_UIScrollRect->content;
    ResetPate();
}

void Page::OnDragBegin() {
    m_InfiniteScrollView->StopJump();
    m_StartPos = progress();
    m_IsDragging = true;
}

void Page::OnDragEnd() {
    // The scroll rectangle hears of the end twice: itself, and from the view.
    if (std::exchange(m_IsDragging, false)) {
        Check();
    }
}

float Page::progress() const {
    const float2 position = m_UIScrollRect->normalizedPosition();
    // A vertical position is 1 at the top, where the first page lies, so it is turned round.
    return m_InfiniteScrollView->axis() == k_Horizontal ? position.x : 1 - position.y;
}

} // namespace orrin
