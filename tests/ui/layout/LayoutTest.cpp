/*
 * Checks layout components against positions, scales and offsets worked out by hand from
 * rectangles of known size. Add makes such a rectangle and puts the component under test on it.
 * Some tests then step frames with RunFrames, while others call the component and read the result
 * at once, so those expect the update without waiting for a frame.
 */
#include "engine/base/app/Application.h"
#include "support/EngineTest.h"
#include "support/ScrollViews.h"
#include "ui/layout/UIBindPosition.h"
#include "ui/layout/UICircularPosition.h"
#include "ui/layout/UILineRendererRect.h"
#include "ui/layout/UIRectTransformAdapt.h"
#include "ui/layout/UIScaleAdapt.h"
#include "ui/layout/UITuneAdaptor.h"

namespace orrin::test {
namespace {

class UILayoutTest : public EngineTest {
protected:
    template <class T>
    static Ref<T> Add(Ref<Transform> parent, float2 size) {
        return AddRectangle(parent, size)->sceneObject()->AddComponent<T>();
    }
};

TEST_F(UILayoutTest, AnArcSpreadsItsChildrenAboutItsLowestOrHighestPoint) {
    const auto arc = Add<UICircularPosition>(nullptr, {400, 200});
    arc->angleSpace = 30;
    arc->m_Bg = Add<Image>(nullptr, float2(200));
    for (int i = 0; i < 3; ++i) {
        AddRectangle(arc->transform(), float2(10));
    }
    RunFrames();
    // A radius of 100, half the height, puts a child 30 degrees from the lowest point at (-100 sin
    // 30, -100 cos 30) = (-50, -86.6).
    EXPECT_THAT(arc->transform()->GetChild(0)->localPosition(), IsNear({-50, -86.6f, 0}, 0.01f));
    EXPECT_THAT(arc->transform()->GetChild(1)->localPosition(), IsNear({0, -100, 0}));
    EXPECT_FLOAT_EQ(arc->m_Bg->fillAmount(), 30.0f / 180);

    arc->isShowDown = false;
    arc->m_ScaleWithWidth = true;
    arc->Set();
    // The ratio of width to height, 400 / 200, stretches x alone, so -50 becomes -100.
    EXPECT_THAT(arc->transform()->GetChild(0)->localPosition(), IsNear({-100, 86.6f, 0}, 0.01f));
    // A height of 0 leaves that ratio without a finite value; the children must still land on the
    // centre.
    arc->rectTransform()->SetSizeDelta({400, 0});
    arc->Set();
    EXPECT_THAT(arc->transform()->GetChild(0)->localPosition(), IsNear({0, 0, 0}));
}

TEST_F(UILayoutTest, APopUpStaysInsideWhileItsArrowAndAFollowerKeepTheirPlaces) {
    const auto popUp = Add<UIRectTransformAdapt>(AddRectangle(nullptr, {800, 600}), {300, 100});
    popUp->arrow = AddRectangle(popUp->transform(), float2(10));
    popUp->IsUpdate = true;
    const auto follower = Add<UIBindPosition>(nullptr, float2(10));
    follower->transform()->SetPosition({0, 40, 0});
    // The follower is moved before it is bound, so the 40 between them is the offset it keeps:
    // -250 + 40 = -210.
    follower->BindObject(RectangleTransform::Of(popUp->transform()));

    popUp->transform()->SetLocalPosition({500, -400, 0});
    popUp->RefreshPosition({390, 0, 0});
    RunFrames();
    // Half the parent less half the pop-up limits x to 400 - 150 = 250 and y to -(300 - 50) =
    // -250.
    EXPECT_THAT(popUp->transform()->localPosition(), IsNear({250, -250, 0}));
    EXPECT_THAT(popUp->arrow->position(), IsNear({390, -250, 0}));
    EXPECT_THAT(follower->transform()->position(), IsNear({250, -210, 0}));
}

TEST_F(UILayoutTest, ScalesToTheParentAndWritesNothingInfinite) {
    const Ref<RectangleTransform> parent = AddRectangle(nullptr, float2(200));
    parent->SetLocalScale(float3(4));
    const auto child = Add<UIScaleAdapt>(parent, {100, 50});
    // The parent's 200 over the child's 100 and 50 gives 2 and 4: fitting takes the smaller,
    // enveloping the larger. IngnoreParent cancels the parent's scale of 4.
    const std::pair<AspectMode, float> cases[] = {
        {AspectMode::None, 1},        {AspectMode::WidthControlsHeight, 2}, {AspectMode::HeightControlsWidth, 4},
        {AspectMode::FitInParent, 2}, {AspectMode::IngnoreParent, 0.25f},   {AspectMode::EnvelopeParent, 4}};
    for (const auto& [mode, scale] : cases) {
        child->m_AspectMode = mode;
        child->ModityScale();
        EXPECT_EQ(child->transform()->localScale(), float3(scale));
    }
    // EnvelopeParent is still set from the loop, and a new size rescales without a call: max(200 /
    // 40, 200 / 50) = 5. A width of 0 would give 200 / 0, so the 5 has to stay.
    child->rectTransform()->SetSizeDelta({40, 50});
    child->rectTransform()->SetSizeDelta({0, 50});
    EXPECT_EQ(child->transform()->localScale(), float3(5));
}

TEST_F(UILayoutTest, OnlyAVeryWideScreenInsetsTheSafeZone) {
    for (const auto& [width, inset] : {std::pair{1920, 0.0f}, {2400, 50.0f}}) {
        Screen::SetResolution(width, 1080, false);
        const auto zone = Add<UITuneAdaptor>(AddRectangle(nullptr, {width, 1080}), {0, 0});
        zone->rectTransform()->FillParent();
        RunFrames();
        EXPECT_EQ(zone->rectTransform()->offsetMin(), float2(inset, 0));
        EXPECT_EQ(zone->rectTransform()->offsetMax(), float2(-inset, 0));
    }
}

TEST_F(UILayoutTest, ALineTakesFractionsOfItsRectangle) {
    const auto renderer = Add<LineRenderer>(nullptr, {100, 40});
    const auto line = renderer->sceneObject()->AddComponent<UILineRendererRect>();
    line->SetLineVertex(PointType::RectRatio, std::array{float2(0), float2(1)});
    EXPECT_EQ(renderer->GetPosition(0), float3(-50, -20, 0));

    float3 point{};
    EXPECT_TRUE(line->GetLinePosition(1, point));
    EXPECT_EQ(point, float3(50, 20, 0));
    EXPECT_FALSE(line->GetLinePosition(2, point));
    // A failed lookup overwrites the caller's point, which still held (50, 20, 0).
    EXPECT_EQ(point, float3(0));
    line->SetLineVertex(PointType::LocalPosition, {});
    EXPECT_EQ(renderer->positionCount(), 0);
}

} // namespace
} // namespace orrin::test
