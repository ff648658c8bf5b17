/*
 * Drives the scroll lists through scripted and random movement and compares what their callbacks
 * report with what the view should show. In the main fixture, Make builds a view and Init starts
 * it with two callbacks that fill a pair of maps: the cells by instance ID, and the index each was
 * last told. ExpectCovered works out the visible items from the content's offset and looks them up
 * in those maps, so it needs a view that has been through both Make and Init. The circular list's
 * fixture reuses the layer but brings its own Init.
 */
#include <map>
#include <random>

#include <fmt/format.h>

#include "engine/base/app/Application.h"
#include "support/Gestures.h"
#include "support/ScrollViews.h"
#include "support/UITest.h"
#include "ui/scroll/CircleScrollList.h"
#include "ui/scroll/UIInfiniteDynamicScrollViewWidget.h"
#include "ui/scroll/UIInfiniteScrollViewPage.h"
#include "ui/scroll/UIInfiniteScrollViewWidget.h"
#include "ui/scroll/UIScrollDragListener.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Its value is its height.
class Row : public UIWidget<Row, int>, public IUIInfiniteDynamic<int> {
public:
    void Refresh(const int& data) override { value = data; }
    float2 GetSize(const int& data) override { return {k_ViewSide, data}; }

    // Shared by the tests of one process, so a test that creates rows has to release its list, or
    // the next exact count is off.
    static inline int liveCount = 0;
    int value = -1;

private:
    void OnInitialize() override { ++liveCount; }
    void OnUnInitialize() override { --liveCount; }
};

class ScrollViewTest : public UITest {
protected:
    static constexpr float k_CellSide = 100;

    // Replaces the view but leaves both maps alone, so entries of an earlier view stay until a
    // test clears them. The constraint is the number of cells in a line.
    void Make(Axis axis, int constraint, float cellSide = k_CellSide) {
        view = AddFixedView(layer, axis, cellSide, constraint);
        scroller = view->GetComponent<ScrollRectangle>();
    }

    void Init(int count) {
        view->Init(
            count, [this](int32_t id, Ref<SceneObject> cell) { cells[id] = cell; },
            [this](int32_t id, int32_t index) { shown[id] = index; });
    }

    /// Every item in view has one active cell, which lies in its place and was last told its index.
    void ExpectCovered() {
        const Axis axis = view->axis();
        // The offset is negative on one axis and positive on the other, hence the absolute value.
        const float start = std::abs(view->content->anchoredPosition()[axis]);
        const int first = FloorToInt((start + 0.01f) / k_CellSide) * view->constraint;
        const int end = CeilToInt((start + k_ViewSide - 0.01f) / k_CellSide) * view->constraint;
        for (int index = first; index < std::min(end, view->TotalCount()); ++index) {
            const int32_t id = view->GetCellInstanceID(index);
            ASSERT_NE(id, -1) << index;
            ASSERT_EQ(shown[id], index);
            ASSERT_TRUE(cells[id]->activeSelf());
            const float place = std::abs(RectangleTransform::Of(cells[id]->transform())->anchoredPosition()[axis]);
            ASSERT_EQ(FloorToInt(place / k_CellSide), index / view->constraint);
        }
        // A shorter list may leave spare cells with an old index, which is fine as long as they
        // are inactive.
        for (const auto& [id, cell] : cells) {
            ASSERT_TRUE(!cell->activeSelf() || shown[id] < view->TotalCount());
        }
    }

    static float2 center() { return float2(Screen::width(), Screen::height()) / 2.0f; }
    // Turns an offset in the layer's units into pixels from the screen's centre: on a screen twice
    // as wide as the layer, 10 units become 20 pixels.
    float2 ToScreen(float2 offset) const {
        return center() + offset * static_cast<float>(Screen::width()) / RectangleTransform::Of(layer)->rect().width;
    }

    Ref<Transform> layer = ui.GetLayerRoot(UILayer::Normal);
    Ref<UIInfiniteScrollView> view;
    Ref<ScrollRectangle> scroller;
    std::map<int32_t, Ref<SceneObject>> cells;
    std::map<int32_t, int32_t> shown;
};

TEST_F(ScrollViewTest, CellsCoverTheViewAfterAnyRunOfScrollsJumpsAndResets) {
    // The standard fixes this generator's sequence for a given seed. Together with the plain
    // remainder below, a failing run and step can be repeated.
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int run = 0; run < 12; ++run) {
        cells.clear();
        // Two axes and three constraints give six pairs, which runs 0 to 5 cover once. Runs 6 to
        // 11 repeat them with skipSetContentOffset on.
        Make(run % 2 ? k_Vertical : k_Horizontal, 1 + run % 3);
        view->skipSetContentOffset = run >= 6;
        // ExpectCovered drops the sign of the offset, so an overshoot before the first line would
        // look like a scroll forward; clamped movement rules that out.
        scroller->movement = ScrollMovement::Clamped;
        Init(100);
        for (int step = 0; step < 200; ++step) {
            SCOPED_TRACE(testing::Message() << "run " << run << " step " << step);
            switch (below(5)) {
                case 0:
                    // The added 1 lets the target be one past the last item, and also keeps the
                    // limit above zero after a reset to an empty list, where the remainder would
                    // divide by zero.
                    view->JumpToCell(below(view->TotalCount() + 1));
                    break;
                case 1:
                    // Half of the resets pick fewer than 15 items, so that empty lists and lists
                    // shorter than the view come up often.
                    view->Reset(below(2) ? below(15) : below(200));
                    break;
                case 2:
                    scroller->SetNormalizedPosition(view->axis(), static_cast<float>(below(11)) / 10);
                    break;
                default:
                    // The two comparisons become 1 and 0, so the shift of -200 to 199 acts on the
                    // scrolling axis alone.
                    view->content->SetAnchoredPosition(
                        view->content->anchoredPosition() +
                        float2(view->axis() == k_Horizontal, view->axis() == k_Vertical) *
                            static_cast<float>(below(400) - 200));
            }
            RunFrames(2);
            // A fatal assertion returns only from the helper it is in; this wrapper ends the test
            // as well.
            ASSERT_NO_FATAL_FAILURE(ExpectCovered());
        }
        // The map gathers each cell created since the start of the run, so this bound shows that
        // resets and jumps reuse cells.
        EXPECT_LE(cells.size(), 4 * view->constraint);
    }
}

/// The first shown index goes from `from` to `to`; each pair is the index that a cell showed before and the one it is
/// told, in the order of the callbacks.
struct WindowMove {
    int from;
    int to;
    std::vector<std::pair<int, int>> told;
};

// From 2 to 7 the cells of items 2 to 5 are told 7, 8 and 9, and the fourth gets 6, since 10 is
// past the end. From 8 to 7 nothing is told, because items 6 to 9 fill the cells at both places.
TEST_F(ScrollViewTest, ScrollingRetellsTheCellsInTheOrderOfItsSteps) {
    // Ten items in four cells, with room after the last line to scroll on to index 12.
    const WindowMove moves[] = {
        {0, 1, {{0, 4}}},
        {0, 3, {{0, 4}, {1, 5}, {2, 6}}},
        {0, 4, {{0, 4}, {1, 5}, {2, 6}, {3, 7}}},
        {0, 5, {{0, 5}, {1, 6}, {2, 7}, {3, 8}}},
        {4, 6, {{4, 8}, {5, 9}}},
        // Near the end the window stops at the last item, and a move of more than a line tells the cells that stayed
        // again where the window now begins.
        {6, 7, {}},
        {4, 7, {{4, 8}, {5, 9}, {6, 6}}},
        {2, 7, {{2, 7}, {3, 8}, {4, 9}, {5, 6}}},
        {3, 8, {{3, 8}, {4, 9}, {5, 6}, {6, 7}}},
        {6, 10, {{6, 6}, {7, 7}, {8, 8}, {9, 9}}},
        {0, 10, {{0, 6}, {1, 7}, {2, 8}, {3, 9}}},
        // Beyond the last item, where only the room after it leads, every cell still shows an item.
        {2, 12, {{2, 6}, {3, 7}, {4, 8}, {5, 9}}},
        // Backwards the cells come from the back to the front, the nearest first.
        {5, 4, {{8, 4}}},
        {5, 2, {{8, 4}, {7, 3}, {6, 2}}},
        {5, 1, {{8, 4}, {7, 3}, {6, 2}, {5, 1}}},
        {6, 0, {{9, 3}, {8, 2}, {7, 1}, {6, 0}}},
        {8, 7, {}},
        {8, 5, {{9, 5}}},
        {8, 4, {{9, 7}, {8, 6}, {7, 5}, {6, 4}}},
        {10, 3, {{9, 6}, {8, 5}, {7, 4}, {6, 3}}},
        // From beyond the last item, a whole window back still ends with it.
        {12, 7, {{9, 9}, {8, 8}, {7, 7}, {6, 6}}},
    };
    for (const auto& [from, to, told] : moves) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        Make(k_Vertical, 1);
        scroller->movement = ScrollMovement::Clamped;
        // Without this room, clamped movement would stop the content before the rows that start or
        // end at 10 and 12.
        view->append.y = 5 * k_CellSide;
        std::vector<std::string> heard;
        view->SetScrollUpdateCallback([&](int32_t index, bool backward) {
            heard.push_back(fmt::format("{} went to the {}", index, backward ? "back" : "front"));
        });
        view->Init(10, {}, [&](int32_t id, int32_t index) {
            shown[id] = index;
            heard.push_back(fmt::format("{} shows {}", id, index));
        });
        const auto scrollTo = [&](int first) {
            view->content->SetAnchoredPosition({0, static_cast<float>(first) * k_CellSide});
            RunFrames(2);
            ASSERT_EQ(view->GetFirstShowCount(), first);
        };
        ASSERT_NO_FATAL_FAILURE(scrollTo(from));

        std::vector<std::string> expected;
        for (const auto& [before, after] : told) {
            // The IDs have to be read before the move, while the cells still show their old
            // indices.
            const int32_t id = view->GetCellInstanceID(before);
            ASSERT_EQ(shown[id], before);
            expected.push_back(fmt::format("{} shows {}", id, after));
            // The scroll callback follows the telling of each cell, so it already carries the new
            // index.
            expected.push_back(fmt::format("{} went to the {}", after, to > from ? "back" : "front"));
        }
        // Drops what Init and the scroll to the starting place reported.
        heard.clear();
        ASSERT_NO_FATAL_FAILURE(scrollTo(to));
        EXPECT_EQ(heard, expected);
        // Four cells over ten items can start no later than item 6, however far the content has
        // moved.
        const int listFirst = std::min(to, 6);
        for (int index = listFirst; index < listFirst + 4; ++index) {
            EXPECT_EQ(shown[view->GetCellInstanceID(index)], index) << index;
        }
        // The callbacks hold references to this pass's local variables, so the view must go before
        // they do.
        view->sceneObject()->DestroyImmediately();
    }
}

TEST_F(ScrollViewTest, EmptyAndShortListsStaySound) {
    // With no cells in a line there is nothing to build, and neither Init nor a jump may create a
    // cell.
    Make(k_Vertical, 0);
    Init(5);
    view->JumpToCell(3);
    EXPECT_TRUE(cells.empty());

    Make(k_Vertical, 1);
    Init(0);
    // Removing from an empty list must leave the count at 0 rather than take it to -1.
    view->RemoveCell(0);
    EXPECT_EQ(view->TotalCount(), 0);
    view->AddCell();
    view->JumpToCell(0);
    RunFrames();
    EXPECT_EQ(view->content->anchoredPosition(), float2(0));
    ExpectCovered();
}

TEST_F(ScrollViewTest, UnInitPoolsTheCellsAndKeepsTheCountsUntilTheNextInit) {
    Make(k_Vertical, 1);
    Init(100);
    view->content->SetAnchoredPosition({0, 50 * k_CellSide});
    RunFrames(2);
    ASSERT_EQ(view->GetFirstShowCount(), 50);
    // Returns the reported number after checking that the boolean agrees with it. The expected 1
    // matches four cells less the three items 97 to 99, and later two cells less the single item
    // 1.
    const auto stuckAt = [&](int firstIndex) {
        int32_t stuck = -1;
        const bool isStuck = view->GetStuckCellCount(firstIndex, stuck);
        EXPECT_EQ(isStuck, stuck > 0);
        return stuck;
    };
    EXPECT_EQ(stuckAt(97), 1);

    view->UnInit();
    EXPECT_EQ(stuckAt(97), 1);
    EXPECT_EQ(view->TotalCount(), 100);
    EXPECT_EQ(view->GetFirstShowCount(), 0);
    // Emptied so that a single callback from the calls that follow, on a view that is no longer
    // initialised, would show up.
    shown.clear();
    view->Reset(10);
    view->InsertCell(0);
    view->RemoveCell(0);
    EXPECT_FALSE(view->JumpToCell(90));
    view->content->SetAnchoredPosition({0, 20 * k_CellSide});
    RunFrames(2);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(view->GetCellInstanceID(0), -1);
    EXPECT_TRUE(std::ranges::none_of(cells, [](const auto& cell) { return cell.second->activeSelf(); }));

    // Moves the old cells out and leaves the map empty. The next Init reports its cells again, and
    // their IDs must be among the old ones, which proves that they come from the pool.
    const std::map<int32_t, Ref<SceneObject>> pooled = std::exchange(cells, {});
    Init(2);
    EXPECT_EQ(stuckAt(1), 1);
    EXPECT_EQ(cells.size(), 2U);
    EXPECT_TRUE(std::ranges::all_of(cells, [&](const auto& cell) { return pooled.contains(cell.first); }));
    ExpectCovered();
}

TEST_F(ScrollViewTest, AnAnimatedJumpCallsBackWithTheWidgetOfItsItem) {
    Make(k_Vertical, 2);
    const auto list = UIInfiniteScrollViewWidget<Row, int>::Create(view);
    // The list shares this vector, so the later erase changes the data it reads.
    const auto values = std::make_shared<std::vector<int>>(100);
    std::iota(values->begin(), values->end(), 1000);
    list->Refresh(values);

    int reached = 0;
    list->Jump(
        50, [&](const std::shared_ptr<Row>& row) { reached = row->value; }, false);
    // The jump is animated, so its callback has not run when Jump returns.
    EXPECT_EQ(reached, 0);
    RunSeconds(2);
    EXPECT_EQ(reached, 1050);
    EXPECT_FALSE(list->GetItemByIndex(0));

    view->skipSetContentOffset = true;
    // The value goes before the cell, so that the cells told anew read shifted data: index 51 now
    // holds 1052.
    values->erase(values->begin() + 51);
    view->RemoveCell(51);
    EXPECT_EQ(list->GetItemByIndex(51)->value, 1052);
    list->Release();
    EXPECT_EQ(Row::liveCount, 0);
}

TEST_F(ScrollViewTest, ARefreshDuringASpreadLoadDoesNotDoubleTheCells) {
    Make(k_Vertical, 2);
    view->perFrameLoadCount = 2;
    const auto list = UIInfiniteScrollViewWidget<Row, int>::Create(view);
    list->Refresh(std::make_shared<std::vector<int>>(50, 1));
    // Eight cells at two per frame need four frames, so the second refresh arrives halfway through
    // the load.
    RunFrames(2);
    ASSERT_FALSE(list->isInit());
    list->Refresh(std::make_shared<std::vector<int>>(50, 2));
    RunFrames(8);

    EXPECT_TRUE(list->isInit());
    // Four lines of two cells; leftovers of the interrupted load would push the count higher.
    EXPECT_EQ(Row::liveCount, 8);
    EXPECT_EQ(view->content->childCount(), 8);
    EXPECT_EQ(list->GetItemByIndex(0)->value, 2);
    list->Release();
}

TEST_F(ScrollViewTest, ACellWithoutAnItemIsLoggedAndSkipped) {
    Make(k_Vertical, 1);
    view->cellPrototype->GetComponent<UIItem>()->DestroyImmediately();
    const auto list = UIInfiniteScrollViewWidget<Row, int>::Create(view);
    list->Refresh(std::make_shared<std::vector<int>>(1));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("must add Component"), HasSubstr("Item Table is nil")));
    EXPECT_TRUE(list->GetAllItems().empty());
    EXPECT_FALSE(list->GetItemByIndex(0));
    list->Release();
}

TEST_F(ScrollViewTest, APagerOverOneItemOrNoneIsOnPageZero) {
    for (const int count : {0, 1}) {
        Make(k_Horizontal, 1, k_ViewSide);
        Init(count);
        const auto pager = view->sceneObject()->AddComponent<UIInfiniteScrollViewPage>();
        // No page has the number -1, so reading 0 later proves that the callback ran.
        int page = -1;
        pager->OnChangePage = [&](int reported) { page = reported; };
        pager->Check();
        EXPECT_EQ(page, 0) << count;
        EXPECT_EQ(pager->GetCurPage(), 0) << count;
    }
}

TEST_F(ScrollViewTest, APaddingOfMoreThanALineGivesNoNegativeIndex) {
    Make(k_Vertical, 1);
    // At the start of the list the offset less this padding is -120, which divided by 100 rounds
    // down to line -2; the first index must still be 0.
    view->padding.y = 1.2f * k_CellSide;
    Init(100);
    for (const float position : {0.5f, 1.0f}) {
        scroller->SetVerticalNormalizedPosition(position);
        RunFrames(2);
    }
    EXPECT_EQ(view->GetFirstShowCount(), 0);
    // Here at() throws for an unknown ID, where [] would insert a 0 and match the expected index
    // by accident.
    EXPECT_EQ(shown.at(view->GetCellInstanceID(0)), 0);
}

TEST_F(ScrollViewTest, ADragTurnsAtMostOnePage) {
    for (const Axis axis : {k_Horizontal, k_Vertical}) {
        Make(axis, 1, k_ViewSide);
        Init(4);
        const auto pager = view->sceneObject()->AddComponent<UIInfiniteScrollViewPage>();
        const auto listener = view->sceneObject()->AddComponent<UIScrollDragListener>();
        std::vector<int> pages;
        pager->OnChangePage = [&](int page) { pages.push_back(page); };
        int clicks = 0;
        listener->onClick = [&] { ++clicks; };
        RunFrames();

        // Moving on to the next page means dragging left in a horizontal view and up in a vertical
        // one.
        const float2 forward = axis == k_Horizontal ? float2(-1, 0) : float2(0, 1);
        for (const float length : {250.0f, 40.0f, 250.0f, -250.0f}) {
            Drag(ToScreen(forward * -length / 2.0f), ToScreen(forward * length / 2.0f));
            RunSeconds(1);
        }
        // The drag of 40 is too short to turn the page, yet page 1 is reported again.
        EXPECT_THAT(pages, ElementsAre(1, 1, 2, 1)) << axis;
        // The last drag went backwards, so the pointer moved right or down.
        EXPECT_EQ(listener->dirType, axis == k_Horizontal ? UIScrollDragListener::DirectType::Right
                                                          : UIScrollDragListener::DirectType::Bottom);
        Tap(center());
        EXPECT_EQ(clicks, 1);
        // Both axes use the same place on the screen, and the callbacks refer to locals of this
        // pass, so the view is removed before the next one is made.
        view->sceneObject()->DestroyImmediately();
    }
}

TEST_F(ScrollViewTest, ItemsOfAnyHeightCoverAVariableView) {
    const Ref<UIInfiniteDynamicScrollView> chat = AddVariableView(layer);
    const auto list = UIInfiniteDynamicScrollViewWidget<Row, int>::Create(chat);
    std::vector<int> heights;
    for (int i = 0; i < 100; ++i) {
        // A few items are far taller than the rest, so the number of items needed to fill the view
        // changes sharply while scrolling.
        heights.push_back(i % 7 == 3 ? 900 : 20 + i % 30);
    }
    bool isShown = false;
    list->Refresh(
        heights, [&] { isShown = true; }, true);
    EXPECT_FALSE(isShown);
    RunFrames(6);
    ASSERT_TRUE(isShown);

    for (int step = 0; step < 300; ++step) {
        // The position runs from 0 to 1 by step 149 and is back at 0 by step 298, so both
        // directions are covered.
        chat->SetVerticalNormalizedPosition(PingPong(static_cast<float>(step) / 149, 1));
        RunFrames();
        // Starting from the opposite extremes makes the checks below fail if no item is active.
        float top = -k_MaxFloat;
        float bottom = k_MaxFloat;
        for (int i = 0; i < chat->content->childCount(); ++i) {
            if (const auto item = RectangleTransform::Of(chat->content->GetChild(i));
                item->sceneObject()->activeSelf()) {
                const float itemTop = chat->transform()->WorldToLocal(item->position()).y;
                top = Max(top, itemTop);
                // An item's name is its index in the list, which leads to its height.
                bottom = Min(bottom, itemTop - static_cast<float>(heights[std::stoi(item->name())]));
            }
        }
        ASSERT_GE(top, k_ViewSide / 2 - 1) << step;
        ASSERT_LE(bottom, -k_ViewSide / 2 + 1) << step;
    }
    EXPECT_LT(chat->content->childCount(), 14);

    // This refresh is replaced before a frame passes, so its callback must not run.
    list->Refresh(heights, [] { ADD_FAILURE() << "The emptied list was still measured."; });
    list->Refresh(nullptr);
    RunFrames(6);
    // Two items of 30 make a list with hardly anything to scroll; a jump in it must still leave a
    // finite offset.
    list->Refresh({30, 30});
    RunFrames(2);
    list->Jump(1);
    EXPECT_TRUE(std::isfinite(chat->content->anchoredPosition().y));
    list->Release();
}

class CircleListTest : public ScrollViewTest {
protected:
    CircleListTest() {
        list->ViewPort = list->Content = RectangleTransform::Of(list->transform());
        list->ItemPrefab = AddRectangle(layer, float2(20));
        list->sceneObject()->AddComponent<Image>();
    }

    // Hides the base fixture's Init. The callback's index is ignored, so items are stored in the
    // order in which they are reported.
    void Init(int count) {
        items.clear();
        list->Init(count, [this](int, Ref<SceneObject> item) { items.push_back(item); });
    }

    Ref<CircleScrollList> list = AddRectangle(layer, {500, 200})->sceneObject()->AddComponent<CircleScrollList>();
    std::vector<Ref<SceneObject>> items;
};

TEST_F(CircleListTest, LaysItemsOutAboutTheStartAngle) {
    list->StartAngle = 90;
    list->LayoutDir = EClockDir::Center;
    // Items are 20 degrees apart. An even count starts half a step to either side of 90, an odd
    // one with an item at 90 itself.
    for (const std::vector<float>& angles : {std::vector<float>{100, 80, 120, 60}, {90, 70, 110}}) {
        Init(static_cast<int>(angles.size()));
        for (size_t i = 0; i < angles.size(); ++i) {
            EXPECT_THAT(items[i]->transform()->localPosition(), IsNear({list->CalPointOnCircle(angles[i]), 0}));
            EXPECT_FALSE(items[i]->activeSelf());
        }
    }
    // The difference is the first angle less the second, brought into the range above -180 up to
    // 180: 270 - 10 = 260 becomes -100, and 90 - 270 = -180 becomes 180.
    for (const float3 turn : {float3{0, 350, 10}, {0, 10, -10}, {270, 10, -100}, {90, 270, 180}}) {
        EXPECT_EQ(CircleScrollList::CalDeltaAngle(turn.x, turn.y), turn.z);
    }
}

TEST_F(CircleListTest, SnapsTheNearestItemAfterADrag) {
    list->ItemScaleCurve = Curve::Linear(0, 1, 1, 0);
    Init(5);
    std::vector<int> focused;
    list->SetFocusCallBack([&](int index) { focused.push_back(index); });
    RunFrames();
    Drag(center(), center() + float2(0, 200));
    RunSeconds(0.3f);

    EXPECT_THAT(focused, ElementsAre(2));
    EXPECT_THAT(items[2]->transform()->localPosition(), IsNear({200, 0, 0}, 0.01f));
    // Item 1 is 20 degrees from the focus, and the falling curve gives 1 - 20 / 180.
    EXPECT_THAT(items[1]->transform()->localScale(), IsNear(float3(160.0f / 180)));
    EXPECT_TRUE(items[1]->activeSelf());
    // At 40 degrees on a radius of 200 an item lies about 129 from the middle, beyond the
    // viewport's half height of 100; at 20 degrees it is about 68.
    EXPECT_FALSE(items[0]->activeSelf());

    list->Focus(-1);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("index out of range!")));
    list->Focus(0);
    // Disposing right after Focus has to drop the pending move, so no second focus is reported,
    // and it destroys the items.
    list->Dispose();
    RunSeconds(0.3f);
    EXPECT_EQ(focused.size(), 1);
    EXPECT_FALSE(items[0]);
}

} // namespace
} // namespace orrin::test
