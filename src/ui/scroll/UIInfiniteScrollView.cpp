/*
 * Scrolls a long list with a small set of cell objects that are moved and renumbered as the view
 * travels. `Init` pools the old cells, reads the layout and builds cells, at once or over frames;
 * only then does `m_inited` let scrolling, jumps and count changes through. `OnScrolled` turns the
 * content's offset into a first index, and cells that leave one end are rotated to the other,
 * placed and reported to the owner. Live cells sit at the front of `m_cellList` in index order
 * from `m_listFirst`. Callbacks may change the list, so cells are looked up again for each index.
 */
#include "ui/scroll/UIInfiniteScrollView.h"

#include <algorithm>

#include "core/util/OrrinExtUtil.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Callback.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/types/Describe.h"

namespace orrin {
namespace {

using View = UIInfiniteScrollView;

constexpr float k_VerticalJumpSeconds = 0.2f;
constexpr float k_HorizontalJumpSeconds = 0.1f;
constexpr float k_TopTolerance = 0.01f;

} // namespace

void View::Describe(TypeBuilder<View>& type) {
    type.Base<CanvasBehaviour>()
        .Field("cellPrototype", &View::cellPrototype)
        .Field("contentKeepObj", &View::contentKeepObj)
        .Field("viewport", &View::viewport)
        .Field("content", &View::content)
        .Field("jumpCheckViewport", &View::jumpCheckViewport)
        .Field("inAnim", &View::inAnim)
        .Field("popDuration", &View::popDuration)
        .Field("animInterval", &View::animInterval)
        .Field("constraint", &View::constraint)
        .Field("padding", &View::padding)
        .Field("spacing", &View::spacing)
        .Field("append", &View::append)
        .Field("checkReachEndValue", &View::checkReachEndValue)
        .Field("manualShowCount", &View::manualShowCount)
        .Field("showCount", &View::showCount)
        .Field("perFrameLoadCount", &View::perFrameLoadCount)
        .Field("perFrameLoadTime", &View::perFrameLoadTime)
        .Field("alignmentType", &View::alignmentType)
        .Field("skipSetContentOffset", &View::skipSetContentOffset);
}

void View::Init(int32_t totalCount, DelScrollRectCellCreateCallback onCreateCallback,
                DelScrollRectCellUpdateCallback onUpdateCallback, int32_t) {
    if (!onUpdateCallback) {
        ThrowNullReference();
    }
    m_totalCount = std::max(totalCount, 0);
    m_onCreateCallback = std::move(onCreateCallback);
    m_onUpdateCallback = std::make_shared<DelScrollRectCellUpdateCallback>(std::move(onUpdateCallback));
    if (!FinishSetUp()) {
        return;
    }
    // Also stops a load that is still running, which would otherwise go on adding cells to the new
    // list.
    PoolAllCells();
    m_showCount = 0; // the first load counts the cells that it builds
    // The lengths must be read before the two calls below, which compute with them.
    InitParams();
    m_maxShowCount = CountCellsThatFit();
    UpdateContentLength();

    if (perFrameLoadCount > 0) {
        perFrameCor = StartTask(ShowCellsOverFrames());
    } else {
        ShowCells(inAnim);
        // A cell callback may have called `UnInit` during the build; the list must then stay
        // uninitialised.
        m_inited = m_onUpdateCallback != nullptr;
    }
}

void View::UnInit() {
    m_onCreateCallback = nullptr;
    m_onUpdateCallback = nullptr;
    m_dragToEndFireEventCallback = nullptr;
    m_scrollUpdateCallback = nullptr;
    onMoveEndFunc.Clear();
    PoolAllCells();
}

void View::Reset(int32_t newTotalCount) {
    if (m_inited) {
        // `ChangeCount` has already refreshed the cells that it built or moved, and returns the
        // others, so no live cell is missed and none is told twice.
        RefreshCells(ChangeCount(newTotalCount));
    }
}

void View::InsertCell(int32_t realIndex) {
    // An index at or past the end is an append, which refreshes all live cells. Before the list is
    // ready, `AddCell` does nothing either.
    if (!m_inited || realIndex >= m_totalCount) {
        return AddCell();
    }
    if (const Range stale = ChangeCount(m_totalCount + 1); realIndex >= stale.begin) {
        RefreshCells({realIndex, stale.end});
    }
}

void View::RemoveCell(int32_t realIndex) {
    if (!m_inited) {
        return;
    }
    if (const Range stale = ChangeCount(m_totalCount - 1); realIndex >= stale.begin) {
        RefreshCells({realIndex, stale.end});
    }
}

bool View::JumpToCell(int32_t realIndex, bool anim, std::function<void()> callback) {
    if (!m_inited || IsWhollyVisible(realIndex)) {
        return false;
    }
    const int32_t line = constraint > 0 ? realIndex / constraint : 0;
    const float hidden = m_contentLength - m_viewLength;
    const float target =
        hidden > 0 ? (m_paddingLength + pitch() * static_cast<float>(line)) / hidden - m_spaceLength / m_contentLength
                   : 0;

    if (anim) {
        SetScrollRectNormalizedPositionWithAnim(target, std::move(callback));
    } else {
        SetScrollRectNormalizedPosition(target);
        if (callback) {
            callback();
        }
    }
    // An instant jump has already run `OnScrolled`, so this compares with the moved window; an
    // animated one has only just begun.
    return realIndex > m_firstShowIndex + m_showCount && m_firstShowIndex != constraint * line;
}

int32_t View::GetCellInstanceID(int32_t realIndex) const {
    const UIInfiniteScrllViewCell* cell = m_inited ? FindCell(realIndex) : nullptr;
    return cell ? cell->instanceID : -1;
}

bool View::GetStuckCellCount(int32_t firstIndex, int32_t& stuckCount) const {
    // With 20 items and 8 live cells, a window from 15 would end at 23, so 3 are stuck. The sum is
    // 64-bit because a caller may pass an index near the top of the range.
    stuckCount = static_cast<int32_t>(std::max<int64_t>(int64_t{firstIndex} + m_showCount - m_totalCount, 0));
    return stuckCount > 0;
}

std::function<void()> View::onCompeleted() const {
    throw InvalidOperationError("A scroll view has no completion callback.");
}

void View::SetVelocity(float2 value) const {
    if (m_scrollRect) {
        m_scrollRect->velocity = value;
    }
}

void View::SetAlignmentLayOut(int32_t count) const {
    if (alignmentType != AlignmentType::Middle) {
        return;
    }
    // Each cell brings its spacing, the last one too: 3 cells of 100 with spacing 10 give 330.
    const float width = (cellPrototype->sizeDelta().x + spacing.x) * static_cast<float>(count);
    rectTransform()->SetSizeDelta({width, rectTransform()->sizeDelta().y});
    if (contentKeepObj) {
        RectangleTransform::Of(contentKeepObj->transform())->SetSizeDelta({0, 0});
    }
}

void View::UpdateView() {
    m_viewLength = (viewport ? viewport : rectTransform())->rect().size()[m_Axis];
}

void View::OnScrolled() {
    if (!m_inited) {
        return;
    }
    // The flag is stored before the callback runs, so a scroll caused by the callback does not
    // raise it again while the view stays at the end.
    const bool wasAtEnd = std::exchange(m_dragToEndEventFired, CheckReachTheEnd());
    if (m_dragToEndEventFired && !wasAtEnd) {
        CallIfSet(m_dragToEndFireEventCallback);
    }
    // `m_inited` is tested again because the callback may have closed the list. A pull past the
    // start is left out here, as `std::abs` below would read it as progress.
    if (!m_inited || m_contentLength <= m_viewLength || (CheckContentOutOfBound() && m_firstShowIndex == 0)) {
        return;
    }

    const int32_t line = ToInt((std::abs(GetContentAnchoredPosition()) - m_paddingLength) / pitch());
    // Within the padding the line can be negative, so 0 is the floor. The upper bound keeps `first
    // + m_showCount` from overflowing.
    const auto first =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{constraint} * line, 0, INT32_MAX - m_showCount));
    if (const int32_t old = m_windowAnchor; first != old) {
        // Set before any callback, since a count change made inside one places the window by this
        // value, and a nested scroll compares with it.
        m_windowAnchor = first;
        first > old ? ScrollForward(old, first) : ScrollBackward(old, first);
        OnFirstIndexChangedEvent.Emit(first);
        // Taken from the anchor and not from `first`, because a callback may have moved or reset
        // the window meanwhile.
        m_firstShowIndex = m_windowAnchor;
    }
}

void View::OnDisabled() {
    CanvasBehaviour::OnDisabled();
    // Only the end of the load sets `m_inited`, so a list whose load is cut short here ignores
    // scrolls and count changes until the next `Init`.
    StopTask(perFrameCor);
}

void View::OnDestroying() {
    if (m_scrollRect) {
        m_scrollRect->onValueChanged.Remove(m_ScrollListener);
    }
    m_inited = false;
    m_onCreateCallback = nullptr;
    m_onUpdateCallback = nullptr;
    OnFirstIndexChangedEvent.Clear();
}

// Runs from `OnWake` or from `Init`, whichever comes first, and does its work once. It answers
// false without a scroll rectangle or its content, and a later call then tries again.
bool View::FinishSetUp() {
    if (m_isAwakeFinish) {
        return true;
    }
    m_scrollRect = GetComponent<ScrollRectangle>();
    OrrinExtUtil::ExtSetActive(cellPrototype, false);
    if (!m_scrollRect || !m_scrollRect->content) {
        return false;
    }
    m_content = m_scrollRect->content;
    viewport = viewport ? viewport : m_scrollRect->viewport;
    content = content ? content : m_content;
    m_ScrollListener = m_scrollRect->onValueChanged.Add([self = Ref(this)](float2) {
        if (self) {
            self->OnScrolled();
        }
    });
    // Destroys the content's children, so it has to come before the first cell is cloned into it.
    ClearContent();
    return m_isAwakeFinish = true;
}

void View::ClearContent() const {
    for (int i = 0; i < m_content->childCount(); ++i) {
        if (const Ref<SceneObject> child = m_content->GetChild(i)->sceneObject(); child != contentKeepObj) {
            child->Destroy();
        }
    }
    if (contentKeepObj && contentKeepObj->transform()->parent() == m_content) {
        contentKeepObj->transform()->SetSiblingIndex(m_content->childCount() - 1);
    }
}

void View::InitParams() {
    // These are copies taken at `Init`, while `SetCellPosition` reads the padding, spacing and
    // cell size afresh. Changing those between two calls of `Init` would make the cells disagree
    // with the scroll arithmetic.
    m_cellLength = cellPrototype->sizeDelta()[m_Axis];
    m_paddingLength = padding[m_Axis];
    m_appendLength = append[m_Axis];
    m_spaceLength = spacing[m_Axis];
    UpdateView();
}

int32_t View::CountCellsThatFit() const {
    if (constraint < 1) {
        return 0;
    }
    // The extra line covers the moment when one line is partly out at the start and another partly
    // in at the end. A view of 500 with padding 10 and pitch 100 gives ceil(4.8) + 1 = 6 lines, or
    // 18 cells with 3 in a line.
    const float lines = std::ceil((m_viewLength - 2 * m_paddingLength) / pitch()) + 1;
    return std::max(manualShowCount ? showCount : ToInt(lines * static_cast<float>(constraint)), 0);
}

void View::UpdateContentLength() {
    // Rounds up without a sum that could overflow: 10 items with 3 in a line make 3 + 1 = 4 lines.
    const int32_t lines = constraint > 0 ? m_totalCount / constraint + (m_totalCount % constraint > 0) : 0;
    m_contentLength = Max(m_viewLength, m_appendLength + 2 * m_paddingLength + pitch() * static_cast<float>(lines));
    SetContentSize(m_contentLength);
}

void View::SetContentSize(float size) const {
    if (!skipSetContentOffset) {
        float2 min = content->offsetMin();
        float2 max = content->offsetMax();
        min[m_Axis] = max[m_Axis] = 0;
        content->SetOffsets(min, max);
    }
    float2 sizeDelta = content->sizeDelta();
    sizeDelta[m_Axis] = size;
    content->SetSizeDelta(sizeDelta);
}

void View::PoolAllCells() {
    StopTask(perFrameCor);
    m_inited = false;
    m_firstShowIndex = m_windowAnchor = m_listFirst = 0;
    // Emptying the list first leaves no cell in both places. Cells whose object is gone are
    // dropped.
    for (const UIInfiniteScrllViewCell& cell : std::exchange(m_cellList, {})) {
        if (cell.rectTrans) {
            m_pool.push_back(cell);
            OrrinExtUtil::ExtSetActive(cell.rectTrans, false);
        }
    }
}

UIInfiniteScrllViewCell View::CreateCellFromPool(int32_t siblingIndex) {
    if (m_pool.empty()) {
        const Ref<SceneObject> clone = OrrinExtUtil::Clone(cellPrototype->sceneObject(), content);
        m_pool.push_back({RectangleTransform::Of(clone->transform()), clone.instanceId()});
    }
    const UIInfiniteScrllViewCell cell = m_pool.back();
    m_pool.pop_back();
    cell.rectTrans->SetSiblingIndex(siblingIndex);
    return cell;
}

void View::ShowOneMoreCell(int32_t siblingIndex, bool playsInAnim) {
    // Past the live cells the list may hold spare ones, deactivated when the count fell, and these
    // are used up first. A cell that comes back from the pool counts as new, so the create
    // callback runs for it again after each `Init`.
    const bool isNew = m_showCount == std::ssize(m_cellList);
    if (isNew) {
        m_cellList.push_back(CreateCellFromPool(siblingIndex));
    }
    const int32_t realIndex = m_listFirst + m_showCount;
    // Copied, because a callback below may change the list. The count rises here so that
    // `FindCell` already treats the cell as live.
    const UIInfiniteScrllViewCell cell = m_cellList[m_showCount++];
    OrrinExtUtil::ExtSetActive(cell.rectTrans, true);
    if (isNew) {
        CallIfSet(m_onCreateCallback, cell.instanceID, cell.rectTrans->sceneObject());
    }
    SetCellPosition(realIndex);
    if (playsInAnim) {
        PlayInAnim(cell.rectTrans, realIndex);
    }
    RefreshCell(realIndex);
}

void View::ShowCells(bool playsInAnim) {
    for (int32_t built = 0; lacksCells(); ++built) {
        ShowOneMoreCell(built, playsInAnim);
    }
}

Task View::ShowCellsOverFrames() {
    co_await FrameEnd{};
    while (lacksCells()) {
        ShowOneMoreCell(m_showCount, inAnim);
        // With 4 at a time, 10 cells pause after the 4th and the 8th. The lower limit of 1 avoids
        // a division by zero should the field be changed during the load.
        if (m_showCount % std::max(perFrameLoadCount, 1) != 0) {
            continue;
        }
        if (perFrameLoadTime > 0) {
            co_await Seconds{perFrameLoadTime};
        } else {
            co_await FrameEnd{};
        }
    }
    m_inited = m_onUpdateCallback != nullptr;
}

void View::PlayInAnim(Ref<RectangleTransform> trans, int32_t index) const {
    if (!trans) {
        return;
    }
    // From the right into a vertical list, and from below into a horizontal one.
    const Axis across = m_Axis == k_Vertical ? k_Horizontal : k_Vertical;
    // The cell must already be in its final place, since the slide ends where it is found now.
    const float2 home = trans->anchoredPosition();
    trans->SetAnchoredPosition(home + trans->sizeDelta() * (across == k_Horizontal ? float2(1, 0) : float2(0, -1)));
    Tweens::AnchoredPosition(trans, across, home[across], popDuration)
        .SetDelay(animInterval * static_cast<float>(index));
}

int2 View::GetCellRowAndCol(int32_t realIndex) const {
    const auto [line, place] = std::div(realIndex, std::max(constraint, 1));
    return m_Axis == k_Vertical ? int2(line, place) : int2(place, line);
}

void View::SetCellPosition(int32_t realIndex) const {
    if (const UIInfiniteScrllViewCell* cell = FindCell(realIndex)) {
        const int2 rowAndCol = GetCellRowAndCol(realIndex);
        const float2 size = cellPrototype->sizeDelta();
        // Columns run along x and rows along y, so the pair is swapped. For row 2, column 1, cells
        // of 90 by 40, spacing 10 and padding 5, the centre is (150, 125); y is then negated
        // because the list grows down from the top.
        const float2 center = padding + float2(rowAndCol.y, rowAndCol.x) * (size + spacing) + size / 2.0f;
        cell->rectTrans->SetAnchoredPosition({center.x, -center.y});
    }
}

const UIInfiniteScrllViewCell* View::FindCell(int32_t realIndex) const {
    // The pointer leads into `m_cellList`, so it must not be used after a callback or anything
    // else that changes the list.
    return realIndex >= m_listFirst && realIndex < liveRange().end ? &m_cellList[realIndex - m_listFirst] : nullptr;
}

void View::RefreshCell(int32_t realIndex) {
    const UIInfiniteScrllViewCell* cell = FindCell(realIndex);
    // The copy keeps the function alive while it runs, even if it calls `UnInit` or `Init` and so
    // replaces the member.
    if (const auto callback = m_onUpdateCallback; cell && callback) {
        (*callback)(cell->instanceID, realIndex);
    }
}

void View::RefreshCells(Range indices) {
    for (int32_t index = indices.begin; index < indices.end; ++index) {
        RefreshCell(index);
    }
}

void View::RotateLive(int32_t count) {
    if (m_showCount > 0) {
        const auto live = m_cellList.begin();
        // Turns a negative count into the equal forward rotation: with 8 live cells, -2 becomes 6.
        // A full turn becomes 0. The count must not exceed `m_showCount` in either direction.
        std::rotate(live, live + (count + m_showCount) % m_showCount, live + m_showCount);
    }
}

void View::MoveWindow(int32_t firstIndex) {
    // The window is pulled back to end with the data: 8 live cells at 12 of a list cut to 18 start
    // at 10. The shift is then -2, and indices 11 and 10 are placed and refreshed, in that order.
    const int32_t listFirst = std::clamp(firstIndex, 0, std::max(m_totalCount - m_showCount, 0));
    const int32_t shift = std::clamp(listFirst - m_listFirst, -m_showCount, m_showCount);
    m_listFirst = listFirst;
    RotateLive(shift);

    // From the cells that have stayed, outwards. All are in place before the first callback can change the list.
    const bool isAdvancing = shift > 0;
    const int32_t nearest = listFirst + (isAdvancing ? m_showCount - shift : -shift - 1);
    const auto moved = [=](int32_t number) { return isAdvancing ? nearest + number : nearest - number; };
    for (int32_t i = 0; i < std::abs(shift); ++i) {
        SetCellPosition(moved(i));
    }
    for (int32_t i = 0; i < std::abs(shift); ++i) {
        RefreshCell(moved(i));
    }
}

void View::ScrollForward(int32_t old, int32_t first) {
    const int32_t shift = first - old;
    const int32_t moving = std::min(m_showCount, shift);
    int32_t stuck = 0;
    GetStuckCellCount(first, stuck);
    // Stuck cells keep their place, since there is no further item for them. With 20 items, 8 live
    // cells and a move from 11 to 14, 3 cells would move but 2 are stuck, so one goes to the back
    // and shows 19, and the live cells start at 12.
    const int32_t rotated = std::max(moving - stuck, 0);
    RotateLive(rotated);
    m_listFirst = first - stuck;

    const int32_t handedOut = first + m_showCount - moving;
    // After a jump of more than a line the cells that the window kept at the data's end are told their indices again.
    const bool retellsKept = stuck > 0 && shift > constraint && m_showCount >= m_maxShowCount;
    const int32_t retold = retellsKept ? std::min(stuck, m_showCount) : 0;
    const Range steps[] = {{handedOut, handedOut + rotated}, {m_listFirst, m_listFirst + retold}};
    for (const Range& step : steps) {
        for (int32_t index = step.begin; index < step.end; ++index) {
            SetCellPosition(index);
        }
    }
    for (const Range& step : steps) {
        for (int32_t index = step.begin; index < step.end; ++index) {
            TellScrolled(index, true);
        }
    }
}

void View::ScrollBackward(int32_t old, int32_t first) {
    int32_t moving = std::min(m_showCount, old - first);
    if (int32_t stuckBefore = 0; moving < m_showCount && GetStuckCellCount(old, stuckBefore)) {
        // Cells that were stuck at the old position already show the indices wanted now. Going
        // back from 14 to 11 in that example, 3 - 2 = 1 cell moves to the front and shows 11.
        moving = std::max(moving - stuckBefore, 0);
    }
    RotateLive(-moving);
    int32_t stuck = 0;
    GetStuckCellCount(first, stuck);
    // Only a content longer than its lines lets the window begin past the data's end; then it ends with the data.
    m_listFirst = first - stuck;

    for (int32_t k = 0; k < moving; ++k) {
        SetCellPosition(m_listFirst + k);
    }
    // Told from the cells that stayed outwards, so the indices descend.
    for (int32_t k = moving - 1; k >= 0; --k) {
        TellScrolled(m_listFirst + k, false);
    }
}

void View::TellScrolled(int32_t realIndex, bool backward) {
    RefreshCell(realIndex);
    CallIfSet(m_scrollUpdateCallback, realIndex, backward);
}

View::Range View::ChangeCount(int32_t newTotalCount) {
    const Range before = liveRange();
    if (std::max(newTotalCount, 0) == m_totalCount) {
        return before;
    }
    m_totalCount = std::max(newTotalCount, 0);
    ShowCells(false);
    // The cells stay in the list as spares, ready for the count to grow again.
    while (m_showCount > m_totalCount) {
        OrrinExtUtil::ExtSetActive(m_cellList[--m_showCount].rectTrans, false);
    }
    // Cells built just above lie past `before.end` and have been refreshed, so they are left out.
    // When 20 items become 19 with 12 to 19 live, the window moves to 11, which `MoveWindow`
    // refreshes, and 12 to 18 are returned.
    const Range kept{before.begin, std::min(before.end, liveRange().end)};
    MoveWindow(m_windowAnchor);
    UpdateContentLength();
    return {std::max(kept.begin, m_listFirst), std::min(kept.end, liveRange().end)};
}

void View::SetScrollRectNormalizedPosition(float normalizedPos) {
    m_scrollRect->SetNormalizedPosition(m_Axis, ToScrollPosition(normalizedPos));
    // Called directly and not left to the listener, so that a jump's callback and answer find the
    // cells already moved.
    OnScrolled();
}

bool View::IsWhollyVisible(int32_t realIndex) const {
    // The window's first index never counts as visible, as its line may be partly scrolled out; a
    // jump to it aligns the line again.
    const UIInfiniteScrllViewCell* found = realIndex > m_firstShowIndex ? FindCell(realIndex) : nullptr;
    // With stretched anchors a cell has no single anchor point for the sum below.
    if (!found || !viewport || found->rectTrans->anchorMin() != found->rectTrans->anchorMax()) {
        return false;
    }
    const RectangleTransform& cell = *found->rectTrans;
    const float2 viewSize = viewport->rect().size();
    const float2 checkSize = jumpCheckViewport ? jumpCheckViewport->rect().size() : viewSize;
    const float2 min = float2(viewport->WorldToLocal(cell.position())) + cell.anchorMin() * viewSize -
                       cell.rect().size() * cell.pivot();
    const float2 max = min + cell.rect().size();
    return min.x >= 0 && min.y >= 0 && (max.x <= checkSize.x || Approximately(max.x, checkSize.x)) &&
           (max.y <= viewSize.y || Approximately(max.y, checkSize.y));
}

bool UIInfiniteScrollViewVertical::CheckContentOutOfBound() const {
    return GetContentAnchoredPosition() < -k_TopTolerance;
}

void UIInfiniteScrollViewVertical::SetScrollRectNormalizedPositionWithAnim(float normalizedPos,
                                                                           std::function<void()> callback) {
    Tweens::ScrollPosition(m_scrollRect, k_Vertical, ToScrollPosition(normalizedPos), k_VerticalJumpSeconds)
        .OnComplete(AfterCatchingUp(std::move(callback)));
    OnScrolled();
}

void UIInfiniteScrollViewHorizontal::StopJump() {
    if (m_Tweener) {
        // The jump has disabled the scroll rectangle, so stopping it must also enable it again.
        m_Tweener.Kill();
        m_scrollRect->SetEnabled(true);
    }
}

void UIInfiniteScrollViewHorizontal::SetScrollRectNormalizedPositionWithAnim(float normalizedPos,
                                                                             std::function<void()> callback) {
    m_Tweener.Kill();
    m_Tweener =
        Tweens::ScrollPosition(m_scrollRect, k_Horizontal, ToScrollPosition(normalizedPos), k_HorizontalJumpSeconds)
            .OnComplete([scrollRect = m_scrollRect, finish = AfterCatchingUp(std::move(callback))] {
                // Enabled before the callback, which may start another jump; the other order would
                // undo that jump's disabling.
                scrollRect->SetEnabled(true);
                finish();
            });
    m_scrollRect->SetEnabled(false);
}

std::function<void()> View::AfterCatchingUp(std::function<void()> callback) {
    return [self = Ref(this), callback = std::move(callback)] {
        // The list may be destroyed before the tween ends; the caller's callback still runs then.
        if (self) {
            self->OnScrolled();
        }
        if (callback) {
            callback();
        }
    };
}

} // namespace orrin
