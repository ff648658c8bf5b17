/*
 * Drives buttons, tabs, progress bars and a slider with simulated fingers and a stepped clock, and
 * checks which callbacks they fire, in what order, and what state they are left in. Callbacks add
 * words to one log; taking the log joins the words with spaces and empties it, so an expected
 * string also checks order and silence. Buttons and the slider are cloned from small templates
 * that name their child objects. Several tests disable or destroy a widget from inside its own
 * callback, while the widget's code is still running.
 */
#include <fmt/format.h>

#include "WidgetsTest.h"
#include "engine/base/time/Clock.h"
#include "engine/canvas/ScrollRectangle.h"
#include "engine/gfx/pipeline/Camera.h"
#include "ui/text/UICustomText.h"
#include "ui/widgets/UIGraphicButton.h"
#include "ui/widgets/UIProgressProfiled.h"
#include "ui/widgets/UIProgressTiled.h"
#include "ui/widgets/UISlider.h"
#include "ui/widgets/UIToggle.h"
#include "ui/widgets/UIToggleGroup.h"

namespace orrin::test {
namespace {

using EffectType = UIGraphicEffect::EffectType;
using EFillType = UIProgressTiled::EFillType;

constexpr float2 k_OnButton{50, 50};

class Button : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // The cooldown is shared between buttons, so the clock is set to zero and half a second is
        // run at the end of the setup. A test's first tap can then come without a wait of its own.
        Clock::SetRealtime(0);
        const auto prefab = ParseTemplate(R"({"components": [
            {"$type": "Image"}, {"$type": "UIGraphicButton", "m_MultiClickEnable": true, "PressActiveObj": "Glow"}],
            "children": [{"name": "Glow"}, {"name": "Text", "components": [{"$type": "UICustomText"}]}]})");
        button = prefab->root()->Clone(root)->GetComponent<UIGraphicButton>();
        image = button->GetComponent<Image>();
        image->rectTransform()->SetAnchors({0, 0}, {0, 0});
        image->rectTransform()->SetOffsets({0, 0}, {100, 100});
        button->onClick = Say("click");
        button->onGrayClick = Say("gray");
        button->onDoubleClick = Say("double");
        button->onTripleClick = Say("triple");
        RunSeconds(0.5f);
    }

    // The wait comes before the tap, so zero means straight after whatever the test did last.
    std::string TapAfter(float seconds, float2 position = k_OnButton) {
        RunSeconds(seconds);
        Tap(position);
        return TakeHeard();
    }

    // Takes the glow object as the sign of a press and expects scale and colour to agree with it.
    // Feedback that is only half undone therefore fails here, whichever answer the caller wants.
    bool LooksPressed() const {
        const bool isPressed = button->PressActiveObj->sceneObject()->activeSelf();
        EXPECT_THAT(button->transform()->localScale(), IsNear(float3(isPressed ? 0.95f : 1)));
        EXPECT_EQ(image->color(), isPressed ? button->clickColorScale : k_White);
        return isPressed;
    }

    Ref<UIGraphicButton> button;
    Ref<Image> image;
};

TEST_F(Button, AllButtonsShareOneCooldown) {
    Add<UIGraphicButton>(AddGraphic({200, 0, 100, 100}))->onClick = Say("other");
    EXPECT_EQ(TapAfter(0), "click");
    // The other button covers x from 200 to 300. It is refused right after the first one's click,
    // and accepted a quarter of a second later.
    EXPECT_EQ(TapAfter(0, {250, 50}), "");
    EXPECT_EQ(TapAfter(0.25f, {250, 50}), "other");
}

// Taps of one series pass without the wait that separate clicks need. A fourth tap is swallowed,
// and a pause of 0.3 seconds starts a new series.
TEST_F(Button, CountsASeriesOfClicks) {
    for (const char* expected : {"click", "double", "triple", ""}) {
        EXPECT_EQ(TapAfter(0), expected);
    }
    EXPECT_EQ(TapAfter(0.3f), "click");
}

TEST_F(Button, ClickThatDisablesItDoesNotLoseTheNext) {
    // The handler puts another in its place and switches the object off in the middle of the
    // click. Click state left over from that would swallow the second tap.
    button->onClick = [this] {
        button->onClick = Say("next");
        button->sceneObject()->SetActive(false);
    };
    TapAfter(0);
    button->sceneObject()->SetActive(true);
    EXPECT_EQ(TapAfter(0.3f), "next");
}

TEST_F(Button, AnyCallbackMayDestroyIt) {
    const Ref<SceneObject> original = button->sceneObject();
    for (int i = 0; i < 3; ++i) {
        const Ref<SceneObject> copy = original->Clone(root);
        // Accepts any arguments, because onPressDown passes an event and onClick passes nothing.
        // The reference is captured by value and turns false once the object is gone.
        const auto destroy = [copy](auto...) { copy->DestroyImmediately(); };
        UIGraphicButton& doomed = *copy->GetComponent<UIGraphicButton>();
        // The rounds destroy the copy on press, on release and on click. The original survives, so
        // the next round can clone it again.
        if (i == 0) {
            doomed.onPressDown = destroy;
        } else {
            (i == 1 ? doomed.onPressUp : doomed.onClick) = destroy;
        }
        TapAfter(0.3f);
        EXPECT_FALSE(copy);
    }
}

TEST_F(Button, PressFeedbackIsAlwaysUndone) {
    button->onPressUp = Say("up");
    FingerDown(k_OnButton);
    EXPECT_TRUE(LooksPressed());
    // Disabling in mid-press restores the look at once. The release is still reported, but no
    // click comes of it.
    button->SetEnabled(false);
    EXPECT_FALSE(LooksPressed());
    FingerUp(k_OnButton);
    EXPECT_EQ(TakeHeard(), "up");

    button->SetEnabled(true);
    // Here the button is disabled while it is still handling the press. It must not end up looking
    // pressed, in whatever order it calls back and changes its look.
    button->onPressDown = [this](PointerEvent*) { button->SetEnabled(false); };
    FingerDown(k_OnButton);
    EXPECT_FALSE(LooksPressed());
}

TEST_F(Button, NotInteractableShowsNothingButClicks) {
    button->SetInteractable(false);
    button->onLongClick = Say("long");
    FingerDown(k_OnButton);
    // A hold of this length gives a long press on an interactable button, as the next test shows.
    // Here it leaves no pressed look, and the release still counts as a click.
    RunSeconds(1.2f);
    EXPECT_FALSE(LooksPressed());
    FingerUp(k_OnButton);
    EXPECT_EQ(TakeHeard(), "click");
}

TEST_F(Button, LongPressOrLeavingReplacesTheClick) {
    button->onLongClick = Say("long");
    FingerDown(k_OnButton);
    RunSeconds(1.2f);
    FingerUp(k_OnButton);
    EXPECT_EQ(TakeHeard(), "long");

    // The way out is about 354 pixels, so a threshold of 1000 keeps it from becoming a drag and
    // the test sees the effect of leaving alone. Coming back does not revive the press, neither
    // for a long press nor for a click.
    root->GetComponent<EventSystem>()->dragThreshold = 1000;
    FingerDown(k_OnButton);
    FingerMove({300, 300});
    FingerMove(k_OnButton);
    RunSeconds(1.2f);
    FingerUp(k_OnButton);
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(Button, DragScrollsTheListAndDoesNotClick) {
    const auto scroll = Add<ScrollRectangle>(AddBox(root, {0, 0, 100, 100}));
    scroll->movement = ScrollMovement::Unrestricted;
    scroll->content = AddBox(scroll->transform(), {0, 0, 100, 100});
    // Disabled while it changes parent, so that the button is enabled anew with the scroll view
    // above it.
    button->SetEnabled(false);
    button->transform()->SetParent(scroll->content);
    button->SetEnabled(true);
    std::vector<EBtnDragState> states;
    button->onDragStateChange = [&](SBtnDragData data) { states.push_back(data.dragState); };
    RunFrames();

    // The drag has to reach the scroll view through the button: the content rises with the finger,
    // the click is dropped, and the states run from begin to end with at least one more between
    // them.
    Drag(k_OnButton, {50, 150});
    EXPECT_GT(scroll->content->offsetMin().y, 70);
    EXPECT_EQ(TakeHeard(), "");
    ASSERT_GT(states.size(), 2);
    EXPECT_EQ(states.front(), EBtnDragState::BeginDrag);
    EXPECT_EQ(states.back(), EBtnDragState::EndDrag);
}

TEST_F(Button, GrayAndDarkExcludeEachOther) {
    // Clearing gray on a button that was not gray must not add an effect component.
    button->SetIsGray(false);
    EXPECT_FALSE(button->GetComponent<UIGraphicEffect>());
    button->SetIsGray(true);
    EXPECT_EQ(TapAfter(0), "gray");
    // Taps on a gray button obey the cooldown as well.
    EXPECT_EQ(TapAfter(0), "");
    button->SetIsDark(true);
    EXPECT_FALSE(button->isGray());
    // The button is dark by now, so clearing gray must leave the dark look alone, which is the
    // effect type Light.
    button->SetIsGray(false);
    EXPECT_EQ(button->GetComponent<UIGraphicEffect>()->effectType(), EffectType::Light);
}

TEST_F(Button, OnlySetTextLooksTheLabelUp) {
    const auto label = button->GetComponentBelow<UICustomText>();
    // Setting characters directly does nothing until SetText has found the label below the button.
    // From then on both ways reach it.
    button->SetCharArray(u"1");
    EXPECT_TRUE(label->characters().empty());
    button->SetText("Go");
    EXPECT_TRUE(label->characters() == u"Go");
    button->SetCharArray(u"2");
    EXPECT_TRUE(label->characters() == u"2");
}

// Three tabs of 100 by 100 side by side, tagged 0 to 2. A tab logs plus or minus with its tag, and
// the group logs the word tab with the tag. A switch from 1 to 2 therefore reads "-1 tab2 +2": the
// old tab goes off, the group reports, then the new tab goes on.
class Tabs : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        group = Add<UIToggleGroup>(root);
        for (uint32_t i = 0; i < 3; ++i) {
            const auto tab = tabs.emplace_back(Add<UIToggle>(AddGraphic({100.0f * i, 0, 100, 100})));
            tab->SetTag(i);
            tab->SetPage(SceneObject::Create("Page"));
            tab->SetGroup(group);
            tab->onValueChanged = [this, i](bool on) { heard.push_back(fmt::format("{}{}", on ? '+' : '-', i)); };
        }
        group->onValueChanged = [this](uint32_t tag) { heard.push_back(fmt::format("tab{}", tag)); };
        // Tab 1 is turned on silently, so the log is empty when a test begins.
        group->TurnTabOn(1, false);
        RunFrames();
    }

    std::string TapTab(int index) {
        Tap({100 * index + 50, 50});
        return TakeHeard();
    }

    Ref<UIToggleGroup> group;
    std::vector<Ref<UIToggle>> tabs;
};

TEST_F(Tabs, TapsKeepExactlyOneOn) {
    // Tapping the tab that is on reports it again as long as alwaysDispatch is set. Once that is
    // cleared the group stays quiet and the tab alone repeats itself.
    EXPECT_EQ(TapTab(1), "tab1 +1");
    EXPECT_EQ(TapTab(2), "-1 tab2 +2");
    EXPECT_FALSE(tabs[1]->mPage()->activeSelf());
    EXPECT_TRUE(tabs[2]->mPage()->activeSelf());
    group->alwaysDispatch = false;
    EXPECT_EQ(TapTab(2), "+2");
    // With switching off allowed, the same tap turns the tab off, and the group reports nothing.
    group->SetAllowSwitchOff(true);
    EXPECT_EQ(TapTab(2), "-2");

    tabs[0]->SetIsGray(true);
    tabs[0]->onGrayClick = Say("gray");
    tabs[1]->SetInteractable(false);
    EXPECT_EQ(TapTab(0), "gray");
    EXPECT_EQ(TapTab(1), "");
}

TEST_F(Tabs, CodeSwitchesThem) {
    tabs[0]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->curToggle, tabs[0]);
    // No tab has this tag, so nothing changes. The call for tag 2 makes the group report twice,
    // before and after the tab's own callback.
    group->TurnTabOn(-1, true);
    group->TurnTabOn(2, true);
    EXPECT_EQ(TakeHeard(), "-0 tab2 +2 tab2");
    // The tab that was on goes away, so the group turns tab 0 on to keep one on.
    tabs[2]->sceneObject()->DestroyImmediately();
    EXPECT_EQ(TakeHeard(), "tab0 +0 tab0");
    EXPECT_EQ(group->GetToggleCount(2), 0);
    EXPECT_THROW(group->NotifyTabOn(tabs[2], true), Error);
    // Turns the tab off although switching off is not allowed, and that setting still reads false
    // afterwards.
    group->SetAllTabsOff(false);
    EXPECT_FALSE(group->AnyTogglesOn() || group->allowSwitchOff());
}

TEST_F(Tabs, CallbackMayCloseTheForm) {
    // Tab 1 is on, so its going off is the first callback of the switch, and it destroys the whole
    // canvas. The group has to stop there: neither its own report nor that of tab 0 is heard.
    tabs[1]->onValueChanged = [this](bool) { root->sceneObject()->DestroyImmediately(); };
    group->TurnTabOn(0, true);
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(Tabs, OneThatIsDisabledWhilePressedKeepsItsSize) {
    tabs[0]->enableScale = true;
    FingerDown({50, 50});
    EXPECT_THAT(tabs[0]->transform()->localScale(), IsNear(float3(0.95f)));
    // The finger is not lifted in this test, so disabling has to bring the scale back by itself.
    tabs[0]->SetEnabled(false);
    EXPECT_THAT(tabs[0]->transform()->localScale(), IsNear(float3(1)));
}

using Progress = WidgetsTest;

TEST_F(Progress, RisesSmoothlyAndFallsAtOnce) {
    const auto bar = Add<UIProgressProfiled>(root);
    bar->fillImage = AddGraphic({});
    // A null entry among the further fills is passed over.
    bar->subFills = {nullptr, AddGraphic({})};
    bar->SetValue(0.2f);
    bar->autoFillTime = 0.5f;
    bar->onCompeleted = Say("done");
    bar->SetValue(0.7f);
    // The fill time holds for a whole bar, so the rise from 0.2 to 0.7 takes 0.25 seconds. After
    // 0.2 seconds the fill stands at 0.2 + 0.2 / 0.5 = 0.6, and after 0.4 seconds it has arrived.
    RunSeconds(0.2f);
    EXPECT_NEAR(bar->fillImage->fillAmount(), 0.6f, 0.04f);
    EXPECT_EQ(TakeHeard(), "");
    RunSeconds(0.2f);
    EXPECT_EQ(bar->subFills[1]->fillAmount(), 0.7f);
    EXPECT_EQ(TakeHeard(), "done");

    bar->onValueChanged = Say("moved");
    // A fall takes no time, so both callbacks have run when SetValue returns.
    bar->SetValue(0.1f);
    EXPECT_EQ(TakeHeard(), "moved done");
    bar->SetValue(0.9f);
    // Cutting the rise short jumps to its end and reports completion, without a "moved".
    bar->CompleteToweenerNow();
    EXPECT_EQ(bar->fillImage->fillAmount(), 0.9f);
    EXPECT_EQ(TakeHeard(), "done");
}

TEST_F(Progress, CompletionMayStartTheNextFill) {
    const auto bar = Add<UIProgressProfiled>(root);
    bar->autoFillTime = 0.5f;
    bar->onCompeleted = [&] {
        // Cleared first, so the second fill ends without starting another. Two halves at 0.25
        // seconds apiece fit well into the one second that is run.
        bar->onCompeleted = nullptr;
        bar->SetValue(1);
    };
    bar->SetValue(0.5f);
    RunSeconds(1);
    EXPECT_EQ(bar->realValue(), 1);
}

/// The fill spans 50 to 450 of a track of 500, on both axes.
class Slider : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        Screen::SetResolution(1000, 800, false);
        const auto prefab = ParseTemplate(R"({"components": [{"$type": "Image"},
            {"$type": "UIProgressTiled", "fillRectTrans": "Fill"}, {"$type": "UISlider", "handlerRectTrans": "Handle"}],
            "children": [{"name": "Fill", "components": [{"$type": "Image"}]},
                         {"name": "Handle", "components": [{"$type": "Image"}]}]})");
        slider = prefab->root()->Clone(root)->GetComponent<UISlider>();
        bar = slider->progress();
        bar->rectTransform()->SetAnchors({0, 0}, {0, 0});
        bar->rectTransform()->SetOffsets({0, 0}, {500, 500});
        bar->fillRectTrans->SetAnchors(float2(0.1f), float2(0.9f));
        // Takes the full extent of the fill from its anchors, so the bar's size and the anchors
        // have to be set before it.
        bar->ResetFullFillRectByAnchors();
        handle = bar->transform()->Find("Handle");
        // The maximum is set before the callbacks are attached, which keeps the setup out of the
        // log.
        slider->SetMax(10);
        slider->onValueChanged = Say("changed");
        slider->onClick = Say("click");
        RunFrames();
    }

    Ref<UISlider> slider;
    Ref<UIProgressTiled> bar;
    Ref<Transform> handle;
};

TEST_F(Slider, FillAndHandleFollowATapInEachDirection) {
    const struct {
        EFillType type;
        float value;
        float3 handle;
        float3 lower;
        float3 upper;
    } cases[] = {{EFillType::LeftToRight, 2.5f, {150, 250, 0}, {50, 50, 0}, {150, 450, 0}},
                 {EFillType::RightToLeft, 7.5f, {150, 250, 0}, {150, 50, 0}, {450, 450, 0}},
                 {EFillType::UpToDown, 1.25f, {250, 400, 0}, {50, 400, 0}, {450, 450, 0}},
                 {EFillType::DownToUp, 8.75f, {250, 400, 0}, {50, 50, 0}, {450, 400, 0}}};
    for (const auto& expected : cases) {
        bar->fillType = expected.type;
        bar->ResetFullFillRectByAnchors();
        // Measured from 50, the tap is 100 of 400 along x and 350 of 400 along y. Left to right
        // that is 0.25 of 10, or 2.5, and right to left 7.5. Downwards it is 50 of 400, or 1.25,
        // and upwards 8.75. The handle sits on the moving edge of the fill, halfway along the
        // other axis.
        Tap({150, 400});
        EXPECT_NEAR(slider->value(), expected.value, 1e-3f);
        EXPECT_THAT(handle->position(), IsNear(expected.handle, 0.01f));
        EXPECT_THAT(bar->fillRectTrans->worldCorners()[0], IsNear(expected.lower, 0.01f));
        EXPECT_THAT(bar->fillRectTrans->worldCorners()[2], IsNear(expected.upper, 0.01f));
        EXPECT_EQ(TakeHeard(), "changed click");
    }
}

TEST_F(Slider, LimitsAndMaximumMoveTheValue) {
    // Three changes are heard: the minimum lifts 0 to 2, the 9 is held at 8, and the maximum of 4
    // pulls 8 down to 4. Setting 8 again changes nothing. The maximum of 16 keeps the value 4 and
    // just moves the fill to 4 / 16 = 0.25.
    slider->SetValueLimitMin(2);
    EXPECT_EQ(slider->value(), 2);
    slider->SetValueLimitMax(8);
    slider->SetValue(9);
    slider->SetValue(8);
    slider->SetMax(4);
    slider->SetMax(16);
    EXPECT_EQ(TakeHeard(), "changed changed changed");
    EXPECT_EQ(bar->realValue(), 0.25f);
    slider->SetValueLimitMin(0);
    // A maximum of zero leaves no range to divide by, so the handle has to rest at the start of
    // the fill, at 50.
    slider->SetMax(0);
    EXPECT_THAT(handle->position(), IsNear({50, 250, 0}));
}

TEST_F(Slider, KeepsTheGrabPointOnACameraCanvas) {
    const auto canvas = root->GetComponent<Canvas>();
    canvas->SetWorldCamera(SceneObject::Create()->AddComponent<Camera>());
    canvas->SetMode(CanvasMode::Camera);
    // The value 5 puts the handle at 250, so the finger grabs it 30 to the right of its middle and
    // the press moves nothing. The final 380 then counts as 350, which is 300 of 400, or 7.5.
    slider->SetValue(5);
    RunFrames();
    FingerDown({280, 250});
    EXPECT_EQ(slider->value(), 5);
    FingerMove({320, 250});
    // Off the slider, where no camera is under the finger.
    FingerMove({380, 700});
    EXPECT_NEAR(slider->value(), 7.5f, 0.01f);
}

TEST_F(Slider, GrayRefusesChanges) {
    slider->cantDragCallBack = Say("refused");
    slider->SetIsGray(true);
    // A change from code is refused in silence, while the drag calls back. The press on the gray
    // slider still counts as a click.
    slider->SetValue(3);
    Drag({200, 250}, {400, 250});
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(TakeHeard(), "click refused");
}

} // namespace
} // namespace orrin::test
