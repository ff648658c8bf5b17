/*
 * Drives the input widgets on one 400 by 200 box with taps, typing and drags, and checks what
 * their callbacks hear. SetUp builds the box, and each test adds the component it is about. The
 * field tests go through AddField, whose listener stores each reported value in heard; the drag
 * test puts its own words into the same list.
 */
#include "engine/canvas/layout/ContentFitter.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearGroup.h"
#include "support/Gestures.h"
#include "ui/layout/LayoutMaxClamp.h"
#include "ui/text/TextFixture.h"
#include "ui/widgets/UIDragItem.h"
#include "ui/widgets/UIEventClick.h"
#include "ui/widgets/UIInputField.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;

class InputComponents : public TextFixture {
protected:
    static constexpr float2 k_Inside{100, 100};

    void SetUp() override {
        TextFixture::SetUp();
        box = Add<Image>(AddBox(root, {0, 0, 400, 200}));
        RunFrames();
    }

    Ref<UIInputField> AddField() {
        const Ref<UIInputField> field = Add<UIInputField>(box);
        field->SetTextComponent(Add<DistanceFieldText>(AddBox(box->transform(), {0, 0, 400, 200})));
        field->onValueChanged.Add([this](const std::string& value) { heard.push_back(value); });
        Tap(k_Inside);
        return field;
    }

    Ref<Image> box;
    std::vector<std::string> heard;
};

TEST_F(InputComponents, TheFieldReportsOnlyWhatMeetsItsLimit) {
    const Ref<UIInputField> field = AddField();
    field->limitNumber = 5;
    // A Chinese character takes two units of the limit here: 城 and 门 make 4 of 5, and 北 is cut
    // off, yet the unchanged text is reported again. After abc two units are left, and the emoji
    // does not fit. The second Reset changes nothing and stays silent, and the disabled field
    // neither limits nor reports.
    field->SetTextWithoutNotify("城");
    TypeText("门");
    TypeText("北");
    field->SetText("abcdefghij");
    field->SetText("abc😀");
    field->Reset();
    field->Reset();
    field->SetEnabled(false);
    field->SetText("unlimited");
    EXPECT_THAT(heard, ElementsAre("城门", "城门", "abcde", "abc", ""));
    EXPECT_EQ(field->text(), "unlimited");
    EXPECT_EQ(field->GetLimitStr("ab"), "a");
    field->limitNumber = -1;
    EXPECT_EQ(field->GetLimitStr("ab"), "");
}

TEST_F(InputComponents, AListenerMayResetTheField) {
    const Ref<UIInputField> field = AddField();
    // The listener from AddField was added first, so it notes "a" before this one resets the field
    // and causes the nested report of the empty text.
    field->onValueChanged.Add([&](const std::string&) { field->Reset(); });
    TypeText("a");
    TypeText("a");
    EXPECT_THAT(heard, ElementsAre("a", "", "a", ""));
}

TEST_F(InputComponents, AClampedBoxStopsGrowingUntilItIsEnabledAgain) {
    Add<VerticalGroup>(box);
    Add<LayoutElement>(box);
    Add<ContentFitter>(box)->SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    const Ref<LayoutMaxClamp> clamp = Add<LayoutMaxClamp>(box);
    clamp->maxHeight = 300;
    const Ref<LayoutElement> content = Add<LayoutElement>(AddBox(box->transform(), {}));
    const auto heightAround = [&](float height) {
        content->SetPreferredHeight(height);
        content->rectTransform()->SetSizeDelta({100, height});
        RunFrames(2);
        return box->rectTransform()->rect().height;
    };
    EXPECT_EQ(heightAround(250), 250);
    EXPECT_EQ(heightAround(420), 300);
    // The box stays at the 300 it was clamped to although its content now needs 100; switching the
    // clamp off and on lets go of that height.
    EXPECT_EQ(heightAround(100), 300);
    clamp->SetEnabled(false);
    clamp->SetEnabled(true);
    EXPECT_EQ(heightAround(100), 100);
}

TEST_F(InputComponents, ADragCountsOnlyWhenItBeganEnabled) {
    const Ref<UIDragItem> item = Add<UIDragItem>(box);
    item->onBeginDrag = [&](PointerEvent&) { heard.push_back("begin"); };
    // Clears itself while it is being called, so "drag" is noted once however many moves follow.
    item->onDrag = [&](PointerEvent&) { heard.push_back("drag"), item->onDrag = nullptr; };
    item->onEndDrag = [&](PointerEvent&) { heard.push_back("end"); };
    item->SetEnabled(false);
    FingerDown(k_Inside);
    FingerMove({200, 100});
    item->SetEnabled(true);
    FingerMove({300, 100});
    FingerUp({300, 100});
    Drag(k_Inside, {300, 100});
    EXPECT_THAT(heard, ElementsAre("begin", "drag", "end"));
}

TEST_F(InputComponents, TapsInQuickSuccessionClickOnce) {
    int clicks = 0;
    UIEventClick::Get(box->sceneObject())->onClick = [&] { ++clicks; };
    // Tiny steps keep the frames of a tap from moving the clock noticeably. The tap 0.1 s after
    // the first is dropped, the one 0.25 s after it counts.
    Clock::SetFixedStep(0.001f);
    for (const auto& [seconds, expected] : {std::pair{10.0, 1}, {10.1, 1}, {10.25, 2}}) {
        Clock::SetRealtime(seconds);
        Tap(k_Inside);
        EXPECT_EQ(clicks, expected);
    }
}

} // namespace
} // namespace orrin::test
