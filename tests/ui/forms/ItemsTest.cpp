/*
 * Checks UI items, the pool that clones them, the widget list on top of the pool, and the helpers
 * for layout, touch and text. ItemsTest builds one pool whose prototype is a row with an icon; its
 * tests take clones, return them and look at what is reused. The tests on plain UITest need no
 * pool and measure rectangles, canvases or text directly.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/text/BasicText.h"
#include "support/UITest.h"
#include "ui/forms/UIItemPoolWidget.h"
#include "ui/util/OrrinExtUI.h"

namespace orrin::test {
namespace {

using namespace OrrinExtUtil;

// Makes the protected state of a widget visible: isLive follows initialization and its undoing,
// and number shows the last value passed to Refresh.
class NumberWidget : public UIWidget<NumberWidget, int> {
public:
    void Refresh(const int& number) override { m_Args = number; }
    int number() const { return m_Args; }

    bool isLive = false;

private:
    void OnInitialize() override { isLive = true; }
    void OnUnInitialize() override { isLive = false; }
};

class ItemsTest : public UITest {
protected:
    // The item has three entries: 0 names a component with "#", 1 names a child object by its
    // path, and 2 is null. "Row#Image" also serves as the pool's prototype.
    Ref<UIItemPool> pool = Show(R"({
        "components": [{"$type": "UIItemPool", "m_Container": "List", "m_ItemProtoType": "Row#Image"}],
        "children": [{"name": "List"}, {"name": "Row", "children": [{"name": "Icon"}], "components": [
            {"$type": "Image"}, {"$type": "UIItem", "components": ["Row#Image", "Row/Icon", null]}]}]})")
                               ->GetComponent<UIItemPool>();
};

TEST_F(ItemsTest, EntriesAreFoundByIndexNameAndType) {
    const Ref<UIItem> item = pool->CreateComponentFromPool<UIItem>();
    EXPECT_EQ(item->GetComponent<Image>(0), item->GetComponent<Image>());
    EXPECT_EQ(item->GetComponent<SceneObject>("Icon"), item->transform()->GetChild(0)->sceneObject());
    // These misses give null: entry 0 is no RawImage, entry 2 is empty, and 5 is past the end. A
    // negative index or an unknown name throws instead.
    EXPECT_FALSE(item->GetComponent<RawImage>(0) || item->GetComponent(2) || item->GetComponent(5));
    EXPECT_THROW(item->GetComponent(-1), IndexOutOfRangeError);
    EXPECT_THROW(item->GetComponent("Missing"), NullReferenceError);
}

TEST_F(ItemsTest, PoolHandsOutTheLastLivingCloneAsNew) {
    const Ref<SceneObject> first = pool->CreateGameObjectFromPool();
    const Ref<SceneObject> second = pool->CreateGameObjectFromPool();
    const Ref<SceneObject> third = pool->CreateGameObjectFromPool(ui.bindEffectRoot);
    EXPECT_FALSE(ExtGetActive(pool->m_ItemProtoType));
    ExtSetAnchoredPosition(first, 5, 5);
    first->transform()->SetLocalScale(float3(2));
    // Second is returned last and would be handed out first. Once it is destroyed, the pool has to
    // skip it and give First.
    pool->RemoveGameObjectToPool(first);
    pool->RemoveGameObjectToPool(second);
    EXPECT_FALSE(first->activeSelf());
    second->DestroyImmediately();

    EXPECT_EQ(pool->CreateGameObjectFromPool(ui.bindEffectRoot), first);
    EXPECT_TRUE(first->activeSelf());
    // Third already has index 0 under this parent, so the reused clone is placed behind it.
    // Position and scale are reset from (5, 5) and 2, as for a new clone.
    EXPECT_EQ(first->transform()->siblingIndex(), 1);
    EXPECT_EQ(ExtGetRectTransform(first)->anchoredPosition(), float2(0));
    EXPECT_EQ(first->transform()->localScale(), float3(1));

    // Both clones were moved under another parent, so destroying the pool's object does not reach
    // them through the hierarchy; the pool has to destroy them itself.
    pool->sceneObject()->Destroy();
    RunFrames(2);
    EXPECT_FALSE(first || third);
}

TEST_F(ItemsTest, WidgetListGrowsAndShrinksAtItsEnd) {
    const auto list = UIItemPoolWidget<NumberWidget, int>::Create(pool);
    list->Refresh(std::vector{1, 2, 3});
    const auto widgets = list->Items();
    EXPECT_EQ(widgets[2]->index(), 2);
    list->Refresh(std::vector{9});
    // Going from three values to one keeps the first widget and refreshes it with 9. The others
    // are uninitialized and hidden.
    EXPECT_THAT(list->Items(), testing::ElementsAre(widgets[0]));
    EXPECT_EQ(widgets[0]->number(), 9);
    EXPECT_FALSE(widgets[1]->isLive || widgets[1]->GetActive());

    // This clone is taken past the list, yet the container must be empty after Clear.
    pool->CreateGameObjectFromPool();
    list->Clear();
    EXPECT_FALSE(widgets[0]->isLive);
    EXPECT_EQ(pool->m_Container->childCount(), 0);
}

TEST_F(UITest, BarStretchesAlongTheAxisOfItsPivot) {
    const Ref<RectangleTransform> bar = RectangleTransform::Create("Bar");
    for (const Axis axis : {k_Horizontal, k_Vertical}) {
        float2 pivot(0.5f);
        // A pivot of 0 along one axis and 0.5 across it puts the origin at the middle of one end,
        // and the helper stretches the bar along that axis.
        pivot[axis] = 0;
        bar->SetPivot(pivot);
        // The points are 3 apart in x and 4 in y, so the bar becomes 5 long and its far end must
        // land on the target.
        ExtLookAt(bar, {1, 1, 0}, {-2, 5, 0});
        float3 tip(0);
        tip[axis] = bar->sizeDelta()[axis];
        EXPECT_THAT(bar->LocalToWorld(tip), IsNear({-2, 5, 0}));
    }
    bar->SetPivot(float2(0));
    ExtSetSizeDeltaXY(bar, 200, 100);
    // The result counts from the centre of the rectangle: half of 200 by 100 is taken off the
    // local point.
    EXPECT_EQ(ExtLocalToAnchorPos(bar, 0, 0), float2(-100, -50));
}

TEST_F(UITest, PointsMapThroughTheUICamera) {
    const Ref<RectangleTransform> box = RectangleTransform::Create("Box", ui.RootCanvasTransform);
    box->SetAnchoredPosition({300, 200});
    RunFrames();
    const float2 onScreen = Util::WorldPointToScreen(box->position());
    EXPECT_TRUE(IsInRect(onScreen.x, onScreen.y, box));
    EXPECT_FALSE(IsInRect(0, 0, box));
    EXPECT_THAT(float3(Util::WorldPointToUGUI(box->position()), 0), IsNear({300, 200, 0}, 0.1f));
    // Measured against the box itself, its own position is the origin.
    EXPECT_THAT(float3(WorldToAnchoredPosition(box->position(), box), 0), IsNear(float3(0), 0.1f));

    FocusOn(box);
    // The focused box lies below the root canvas but not below bindEffectRoot.
    EXPECT_TRUE(TouchChild(ui.RootCanvasTransform));
    EXPECT_FALSE(TouchChild(ui.bindEffectRoot));
}

TEST_F(UITest, ACanvasIsAddedOnceWithItsRaycasterAndRemovedWithIt) {
    const Ref<SceneObject> panel = Show("{}")->sceneObject();
    const int before = panel->componentCount();
    AddCanvas(panel, 3, "Default");
    AddCanvas(panel, 7, "Default");
    // The first call adds two components, the canvas and its raycaster; the second only changes
    // the order to 7.
    EXPECT_EQ(panel->componentCount(), before + 2);
    EXPECT_TRUE(panel->GetComponent<Canvas>()->overrideSorting());
    EXPECT_EQ(panel->GetComponent<Canvas>()->sortingOrder(), 7);
    RemoveCanvas(panel);
    EXPECT_EQ(panel->componentCount(), before);
}

TEST_F(UITest, TextIsMeasuredInItsBoxWithoutBeingCutOff) {
    const Ref<BasicText> text = Show(R"({"components": [{"$type": "BasicText"}]})")->GetComponent<BasicText>();
    const std::string_view words = "one two three four five six seven eight nine ten";
    ExtSetSizeDeltaXY(text, 100, 10);
    const float2 wrapped = ExtGetTextSize(text, words, false);
    text->SetHorizontalOverflow(HorizontalOverflow::Overflow);
    const float2 oneLine = ExtGetTextSize(text, words, true);
    // The wrapped text keeps to the width of 100 but not to the height of 10, so its full height
    // is reported. With overflow the same words form one line wider than the box.
    EXPECT_TRUE(wrapped.x <= 100 && oneLine.x > 100 && wrapped.y > 2 * oneLine.y);
}

} // namespace
} // namespace orrin::test
