/*
 * Checks where rectangles end up. The Rectangles tests set anchors, offsets and parents and read
 * the same placement back through its other views, down to points on the screen. The Layouts tests
 * let groups and fitters place the children, run a frame or rebuild at once, and compare the
 * result of PlaceOf, which measures downwards from the top left corner.
 */
#include "CanvasFixture.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/canvas/layout/ContentFitter.h"
#include "engine/canvas/layout/GridGroup.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearGroup.h"
#include "engine/gfx/pipeline/Camera.h"

namespace orrin::test {
namespace {

using Rectangles = CanvasFixture;
using Layouts = CanvasFixture;

struct Watcher : CanvasBehaviour {
    void OnDimensionsChanged() override { onResized.Emit(); }
    void OnCanvasHierarchyChanged() override { ++hierarchyChanges; }

    Signal<> onResized;
    int hierarchyChanges = 0;
};

/// Left, top, width and height, from the parent's top left corner.
float4 PlaceOf(Ref<RectangleTransform> child) {
    const Rect parent = RectangleTransform::Of(child->parent())->rect();
    const Rect own = child->rect();
    const float3 pivot = child->localPosition();
    // A local position leads from the parent's pivot to the child's, and each rect is measured
    // from its own pivot, so the sums give edges. This holds for children that are neither scaled
    // nor turned.
    return {pivot.x + own.x - parent.x, parent.yMax() - pivot.y - own.yMax(), own.width, own.height};
}

TEST_F(Rectangles, EveryViewOfThePlacementAgrees) {
    const auto box = RectangleTransform::Create("Box", root);
    box->SetPivot({0, 1});
    box->SetAnchors({0, 0.5f}, {1, 0.5f});
    // Across, the box stretches from 10 to 970 of 1000; upwards it lies from 380 to 440 around the
    // anchor at 400. The pivot is the top left corner, hence y from -60 to 0.
    box->SetOffsets({10, -20}, {-30, 40});
    EXPECT_EQ(box->rect(), (Rect{0, -60, 960, 60}));
    EXPECT_EQ(box->sizeDelta(), float2(-40, 60));
    EXPECT_EQ(box->anchoredPosition(), float2(10, 40));
    EXPECT_THAT(box->worldCorners(),
                testing::ElementsAre(float3(10, 380, 0), float3(10, 440, 0), float3(970, 440, 0), float3(970, 380, 0)));

    box->SetLocalPosition({-500, 0, 7});
    EXPECT_EQ(box->anchoredPosition3D(), float3(0, 0, 7));

    const auto other = AddBox(root, {100, 100, 200, 200});
    box->SetParent(other);
    EXPECT_THAT(box->position(), IsNear({0, 400, 7}));
    // The world position is kept, but the size follows the new parent: 200 - 40.
    EXPECT_EQ(box->rect().width, 160);
    box->SetParent(root, KeepPose::Local);
    // The anchored position is what stays: 0 - 100 from the left edge of the other box, 400 - 200
    // from its middle.
    EXPECT_EQ(box->anchoredPosition(), float2(-100, 200));
}

TEST_F(Rectangles, AClonedTemplateFollowsItsNewParentAndHearsOfChanges) {
    const auto form = ParseTemplate(
        R"({"transform": {"$type": "RectangleTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "children": [{"name": "Bar", "components": [{"$type": "Image", "fillAmount": 3}], "transform": {"anchorMin": [0, 0], "anchorMax": [0.5, 0]}}]})");
    const auto bar = RectangleTransform::Of(form->root()->Clone(root)->transform()->Find("Bar"));
    // Half the canvas width is 500, and the default size of 100 by 100 comes on top.
    EXPECT_EQ(bar->rect().size(), float2(600, 100));
    EXPECT_EQ(bar->GetComponent<Image>()->fillAmount(), 1);

    const auto watcher = Add<Watcher>(bar);
    std::vector<float> widths;
    watcher->onResized.Add([&] { widths.push_back(bar->rect().width); });
    RunFrames();
    EXPECT_EQ(watcher->hierarchyChanges, 1);

    bar->SetAnchoredPosition({5, 5});
    Screen::SetResolution(2000, 800, false);
    RunFrames(2);
    // One report of 1000 + 100: the move changed no size, and the second frame adds nothing.
    EXPECT_THAT(widths, testing::ElementsAre(1100));
    canvas->SetEnabled(false);
    EXPECT_EQ(watcher->hierarchyChanges, 2);
}

TEST_F(Rectangles, AScaledCanvasMapsScreenPointsThroughAnyCamera) {
    Screen::SetResolution(1200, 540, false);
    Add<CanvasScaler>(root);
    const auto camera = SceneObject::Create()->AddComponent<Camera>();
    camera->transform()->SetPositionAndRotation({3, 4, 5}, FromEuler({20, 30, 0}));
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetWorldCamera(camera);
    const auto box = AddBox(root, {0, 0, 200, 100});

    for (const bool isOrthographic : {false, true}) {
        camera->orthographic = isOrthographic;
        RunFrames();
        // The canvas is at half a pixel per unit, so the box of 200 by 100 covers 100 by 50
        // pixels, and 10 pixels right of its centre are 20 units.
        EXPECT_EQ(root->rect().size(), float2(2400, 1080));
        EXPECT_LT(Distance(ScreenPoints::FromWorld(box->position(), camera), float2(50, 25)), 0.05f);
        EXPECT_LT(Distance(*ScreenPoints::ToLocal(*box, {60, 25}, camera), float2(20, 0)), 0.05f);
        EXPECT_TRUE(ScreenPoints::IsInside(*box, {99, 49}, camera));
        EXPECT_FALSE(ScreenPoints::IsInside(*box, {101, 49}, camera));
    }
    // With the plane behind the camera, the ray through the point does not meet it.
    canvas->SetPlaneDistance(-10);
    EXPECT_FALSE(ScreenPoints::ToLocal(*box, {60, 25}, camera));
}

TEST_F(Layouts, AColumnFitsItsChildrenAndFollowsTheirChanges) {
    const auto column = AddBox(root, {0, 0, 300, 10});
    const auto group = Add<VerticalGroup>(column);
    group->SetPadding({.left = 5, .right = 15, .top = 10, .bottom = 20});
    group->SetSpacing(4);
    group->SetChildAlignment(Alignment::UpperRight);
    Add<ContentFitter>(column)->SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    const auto first = AddBox(column, {0, 0, 100, 30});
    const auto ignored = AddBox(column, {0, 0, 100, 500});
    Add<LayoutElement>(ignored)->SetIgnoreLayout(true);
    const auto last = AddBox(column, {0, 0, 50, 40});
    RunFrames();
    // 10 + 30 + 4 + 40 + 20; the ignored child takes neither height nor spacing. In the next check
    // the left edge is 300 - 15 - 50 = 235 and the top 10 + 30 + 4 = 44.
    EXPECT_EQ(column->rect().height, 104);
    EXPECT_EQ(PlaceOf(last), float4(235, 44, 50, 40));

    last->SetSiblingIndex(0);
    RunFrames();
    EXPECT_EQ(PlaceOf(first).y, 54);
    last->SetSizeDelta({50, 60});
    RunFrames();
    EXPECT_EQ(PlaceOf(first).y, 74);
    last->sceneObject()->SetActive(false);
    RunFrames();
    EXPECT_EQ(column->rect().height, 60);
}

TEST_F(Layouts, ARowSharesItsWidthFromMinimumThroughPreferredToFlexible) {
    const auto row = AddBox(root, {0, 0, 100, 50});
    Add<HorizontalGroup>(row)->SetControlsChildSize({true, false});
    const auto fixed = Add<LayoutElement>(AddBox(row, {0, 0, 1, 10}));
    fixed->SetMinSize({20, -1});
    fixed->SetPreferredWidth(100);
    const auto flexible = Add<LayoutElement>(AddBox(row, {0, 0, 1, 10}));
    flexible->SetPreferredWidth(40);
    flexible->SetFlexibleSize({1, -1});

    // Row width, then left edge and width of the flexible child. At 10 the minimum of 20 overruns
    // the row. At 80, the 60 above the minimum are half of the 120 up to preferred, giving 60 and
    // 20. At 300 the flexible child takes the 160 left over.
    for (const float3 widths : {float3(10, 20, 0), float3(80, 60, 20), float3(300, 100, 200)}) {
        row->SetSize(k_Horizontal, widths[0]);
        Layout::RebuildImmediately(root);
        EXPECT_EQ(PlaceOf(flexible->rectTransform()), float4(widths[1], 0, widths[2], 10));
    }
}

TEST_F(Layouts, AGridWrapsAndMayBeRebuiltFromItsOwnResize) {
    const auto grid = AddBox(root, {0, 0, 340, 10});
    const auto group = Add<GridGroup>(grid);
    group->SetSpacing({20, 10});
    Add<ContentFitter>(grid)->SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    // Rebuilds from inside a resize that a rebuild may have caused, which must come to an end. It
    // also makes the height below right without a frame.
    Add<Watcher>(grid)->onResized.Add([&] { Layout::RebuildImmediately(grid); });
    Ref<RectangleTransform> last;
    for (int i = 0; i < 5; ++i) {
        last = AddBox(grid, {});
    }
    RunFrames();
    // Three cells and two gaps need exactly 340, so the fifth child is second in the second row.
    EXPECT_EQ(PlaceOf(last), float4(120, 110, 100, 100));
    grid->SetSize(k_Horizontal, 339);
    // One unit less leaves two columns: three rows of 100 and two gaps of 10.
    EXPECT_EQ(grid->rect().height, 320);
    group->SetConstraint(GridConstraint::FixedRowCount, 2);
    RunFrames();
    // With two rows, the fifth child tops the third column: 2 * (100 + 20) = 240.
    EXPECT_EQ(PlaceOf(last), float4(240, 0, 100, 100));
}

} // namespace
} // namespace orrin::test
