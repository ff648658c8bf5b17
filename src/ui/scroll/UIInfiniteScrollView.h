#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/canvas/ScrollRectangle.h"

namespace orrin {

enum class AlignmentType : int32_t { Left, Middle, Right };

struct UIInfiniteScrllViewCell {
    Ref<RectangleTransform> rectTrans;
    /// That of the cell's object.
    int32_t instanceID = 0;
};

/// Shows a long list of equal cells in the scroll rectangle on its object, with only as many cell objects as fit the
/// view and one line more. It knows nothing of the data: it tells its owner which cell is to show which index.
/// `UIInfiniteScrollViewWidget` is the usual owner. Any callback may change the list.
///
/// The cell template lies outside the content, with its anchors at the top left and its pivot in the middle.
class UIInfiniteScrollView : public CanvasBehaviour, public DragHandler {
public:
    using DelScrollRectCellCreateCallback = std::function<void(int32_t instanceID, Ref<SceneObject> gameObject)>;
    using DelScrollRectCellUpdateCallback = std::function<void(int32_t instanceID, int32_t realIndex)>;
    using DelScrollRectDragToEndCallback = std::function<void()>;
    /// `backward` is true when the cell has gone to the back of the list, as the view advances.
    using ScrollUpdateCallback = std::function<void(int32_t realIndex, bool backward)>;

    static void Describe(TypeBuilder<UIInfiniteScrollView>& type);

    /// Builds the cells from index 0 on, at once or over some frames; it works before the component has woken. The
    /// create callback, which may be empty, is called for each cell before its first update. `showRealIndex` has no
    /// effect: call `JumpToCell` once the list is `inited`.
    void Init(int32_t totalCount, DelScrollRectCellCreateCallback onCreateCallback,
              DelScrollRectCellUpdateCallback onUpdateCallback, int32_t showRealIndex = 0);
    /// Pools the cells, and forgets the callbacks. The counts keep their values until the next `Init`.
    void UnInit();
    bool inited() const { return m_inited; }

    /// Refreshes every live cell. A new count goes back to the list's start, unless `skipSetContentOffset` is set.
    void Reset(int32_t newTotalCount);
    void AddCell() { Reset(m_totalCount + 1); }
    /// These refresh only the cells from `realIndex` on, and none when that lies before the live ones.
    void InsertCell(int32_t realIndex);
    void RemoveCell(int32_t realIndex);

    /// Scrolls the cell's line to the start of the view. For a cell that is wholly in view already it does nothing, and
    /// does not call back. Answers whether the cell still lies beyond the live ones.
    virtual bool JumpToCell(int32_t realIndex, bool anim = false, std::function<void()> callback = {});
    /// Only a horizontal list's animated jump can be stopped.
    virtual void StopJump() {}

    /// -1 when no live cell shows that index.
    int32_t GetCellInstanceID(int32_t realIndex) const;
    /// By how many cells a window that began at `firstIndex` would run past the last item.
    bool GetStuckCellCount(int32_t firstIndex, int32_t& stuckCount) const;
    int32_t TotalCount() const { return m_totalCount; }
    int32_t GetTotalCount() const { return m_totalCount; }
    /// The first index of the line at the start of the view.
    int32_t GetFirstShowCount() const { return m_firstShowIndex; }

    void SetScrollUpdateCallback(ScrollUpdateCallback callback) { m_scrollUpdateCallback = std::move(callback); }
    /// Called once for each time that the normalized position falls to `checkReachEndValue`.
    void SetDragToEndCallback(DelScrollRectDragToEndCallback callback) {
        m_dragToEndFireEventCallback = std::move(callback);
    }
    void SetMoveEndFunc(std::function<void(int32_t)> func) { onMoveEndFunc.Add(std::move(func)); }
    /// These two only throw.
    [[noreturn]] std::function<void()> onCompeleted() const;
    [[noreturn]] void SetOnCompeleted(const std::function<void()>&) const { onCompeleted(); }

    bool scrolling() const { return velocity() != float2(0); }
    float2 velocity() const { return m_scrollRect ? m_scrollRect->velocity : float2(0); }
    void SetVelocity(float2 value) const;

    /// With `AlignmentType::Middle`, makes its own rectangle as wide as that many cells.
    void SetAlignmentLayOut(int32_t count) const;
    /// Measures the view again, for the next change of the count.
    void UpdateView();

    Axis axis() const { return m_Axis; }

    void OnBeginDrag(PointerEvent& event) override { m_scrollRect->OnBeginDrag(event); }
    void OnDrag(PointerEvent& event) override { m_scrollRect->OnDrag(event); }
    void OnEndDrag(PointerEvent& event) override { m_scrollRect->OnEndDrag(event); }

    /// Raised with the new first index, while `GetFirstShowCount` still has the old one.
    Signal<int32_t> OnFirstIndexChangedEvent;
    /// Kept for the owner until `UnInit`; the list never raises it.
    Signal<int32_t> onMoveEndFunc;

    Ref<RectangleTransform> cellPrototype;
    /// The one child of the content that the set-up does not destroy.
    Ref<SceneObject> contentKeepObj;
    /// The scroll rectangle's, unless they are set.
    Ref<RectangleTransform> viewport;
    Ref<RectangleTransform> content;
    /// What a cell must lie within for `JumpToCell` to leave it; else `viewport`.
    Ref<RectangleTransform> jumpCheckViewport;
    /// The first cells slide in, each over `popDuration` seconds and `animInterval` after the one before.
    bool inAnim = false;
    float popDuration = 0.2f;
    float animInterval = 0.1f;
    /// Cells in a line; with none, nothing is shown.
    int32_t constraint = 0;
    float2 padding{};
    float2 spacing{};
    /// More room after the last line.
    float2 append{};
    float checkReachEndValue = -0.02f;
    /// `showCount` is then the most live cells, whatever fits.
    bool manualShowCount = false;
    int32_t showCount = 0;
    /// When positive, the first cells are built this many at a time, `perFrameLoadTime` seconds or a frame apart.
    int32_t perFrameLoadCount = 0;
    float perFrameLoadTime = 0;
    AlignmentType alignmentType = AlignmentType::Left;
    bool skipSetContentOffset = false;

protected:
    explicit UIInfiniteScrollView(Axis scrollAxis) : m_Axis(scrollAxis) {}

    /// Whether the content is pulled past its start.
    virtual bool CheckContentOutOfBound() const = 0;
    /// `normalizedPos` is the progress from the list's start, from 0 to 1.
    virtual void SetScrollRectNormalizedPositionWithAnim(float normalizedPos, std::function<void()> callback) = 0;

    float GetContentAnchoredPosition() const { return m_content->anchoredPosition()[m_Axis]; }
    /// The scroll rectangle's own value for that progress.
    float ToScrollPosition(float progress) const { return Clamp01(m_Axis == k_Vertical ? 1 - progress : progress); }
    /// Brings the live cells to where the content now is.
    void OnScrolled();
    /// The scroll rectangle tells of a tween's last step only in its late update, and the callback wants its cell now.
    std::function<void()> AfterCatchingUp(std::function<void()> callback);

    Ref<ScrollRectangle> m_scrollRect;

private:
    /// The indices from `begin` up to `end`.
    struct Range {
        int32_t begin = 0;
        int32_t end = 0;
    };

    void OnWake() override { FinishSetUp(); }
    void OnStart() override { UpdateView(); }
    void OnDisabled() override;
    void OnDestroying() override;

    bool FinishSetUp();
    void ClearContent() const;
    void InitParams();
    int32_t CountCellsThatFit() const;
    void UpdateContentLength();
    void SetContentSize(float size) const;
    float pitch() const { return m_cellLength + m_spaceLength; }

    /// Back to the list's start, with every cell deactivated in the pool.
    void PoolAllCells();
    UIInfiniteScrllViewCell CreateCellFromPool(int32_t siblingIndex);
    bool lacksCells() const { return m_onUpdateCallback && m_showCount < std::min(m_totalCount, m_maxShowCount); }
    void ShowOneMoreCell(int32_t siblingIndex, bool playsInAnim);
    void ShowCells(bool playsInAnim);
    Task ShowCellsOverFrames();
    void PlayInAnim(Ref<RectangleTransform> trans, int32_t index) const;

    int2 GetCellRowAndCol(int32_t realIndex) const;
    void SetCellPosition(int32_t realIndex) const;
    const UIInfiniteScrllViewCell* FindCell(int32_t realIndex) const;
    void RefreshCell(int32_t realIndex);
    void RefreshCells(Range indices);
    Range liveRange() const { return {m_listFirst, m_listFirst + m_showCount}; }

    /// Moves `count` live cells from the front to the back, or from the back to the front when it is negative.
    void RotateLive(int32_t count);
    /// Brings the live cells to a first index after a change of the count.
    void MoveWindow(int32_t firstIndex);
    /// The view has scrolled: the cells that leave one end go to the other, and each is told its new index, in
    /// the order that owners may rely on.
    void ScrollForward(int32_t old, int32_t first);
    void ScrollBackward(int32_t old, int32_t first);
    void TellScrolled(int32_t realIndex, bool backward);
    /// Answers the live cells that the change has not refreshed.
    Range ChangeCount(int32_t newTotalCount);

    bool CheckReachTheEnd() const { return GetScrollRectNormlizedPosition() <= checkReachEndValue; }
    float GetScrollRectNormlizedPosition() const { return m_scrollRect->normalizedPosition()[m_Axis]; }
    void SetScrollRectNormalizedPosition(float normalizedPos);
    bool IsWhollyVisible(int32_t realIndex) const;

    const Axis m_Axis;
    Ref<RectangleTransform> m_content;
    SignalToken m_ScrollListener{};
    /// Along the axis.
    float m_cellLength = 0;
    float m_viewLength = 0;
    float m_paddingLength = 0;
    float m_spaceLength = 0;
    float m_contentLength = 0;
    float m_appendLength = 0;

    DelScrollRectCellCreateCallback m_onCreateCallback;
    /// Shared, so that holding it for a call allocates nothing.
    std::shared_ptr<DelScrollRectCellUpdateCallback> m_onUpdateCallback;
    DelScrollRectDragToEndCallback m_dragToEndFireEventCallback;
    ScrollUpdateCallback m_scrollUpdateCallback;

    /// The first `m_showCount` are live, and show the indices from `m_listFirst` on. The rest are deactivated. Once the
    /// cells are pooled it is empty, while `m_showCount` keeps the last list's count.
    std::vector<UIInfiniteScrllViewCell> m_cellList;
    std::vector<UIInfiniteScrllViewCell> m_pool;
    int32_t m_totalCount = 0;
    int32_t m_showCount = 0;
    int32_t m_maxShowCount = 0;
    int32_t m_firstShowIndex = 0;
    /// The same, but already the new one while its change is being announced.
    int32_t m_windowAnchor = 0;
    /// That index, pulled back as far as it takes for the live cells to end with the data.
    int32_t m_listFirst = 0;
    bool m_inited = false;
    bool m_isAwakeFinish = false;
    bool m_dragToEndEventFired = false;
    TaskId perFrameCor{};
};

/// Its lines are rows, and it grows downwards.
class UIInfiniteScrollViewVertical : public UIInfiniteScrollView {
public:
    UIInfiniteScrollViewVertical() : UIInfiniteScrollView(k_Vertical) {}

private:
    bool CheckContentOutOfBound() const override;
    void SetScrollRectNormalizedPositionWithAnim(float normalizedPos, std::function<void()> callback) override;
};

/// Its lines are columns, and it grows to the right. It cannot be dragged during an animated jump.
class UIInfiniteScrollViewHorizontal : public UIInfiniteScrollView {
public:
    UIInfiniteScrollViewHorizontal() : UIInfiniteScrollView(k_Horizontal) {}

    void StopJump() override;

private:
    bool CheckContentOutOfBound() const override { return GetContentAnchoredPosition() > 0; }
    void SetScrollRectNormalizedPositionWithAnim(float normalizedPos, std::function<void()> callback) override;

    Tween m_Tweener;
};

} // namespace orrin
