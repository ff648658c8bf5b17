/*
 * Plays touches, mouse and keys into the input and checks what reaches the components. Raycasters
 * list the objects under a point, topmost first, and events rise from the one hit to the nearest
 * ancestor that handles them. Record collects the event kinds in seen, which Take reads and
 * empties, so an expectation covers what came since the last one. The Scrolling tests put input
 * through a scroll view and follow it in units from the top.
 */
#include "CanvasFixture.h"
#include "engine/canvas/ScrollRectangle.h"
#include "engine/canvas/graphics/RectangleMask.h"
#include "engine/input/events/EventTrigger.h"
#include "support/Gestures.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tappable : Component, PressHandler, ClickHandler {
    void OnPointerUp(PointerEvent&) override { ++releases; }
    void OnPointerClick(PointerEvent&) override { ++clicks; }

    int releases = 0;
    int clicks = 0;
};

class Pointers : public CanvasFixture {
protected:
    Ref<EventTrigger> Record(Ref<Component> beside) {
        const auto trigger = Add<EventTrigger>(beside);
        for (int i = 0; i < static_cast<int>(EventKind::Count); ++i) {
            if (const auto kind = static_cast<EventKind>(i); kind != EventKind::UpdateSelected) {
                trigger->callbacks(kind).Add([this, kind](PointerEvent*) { seen.push_back(kind); });
            }
        }
        return trigger;
    }

    std::vector<EventKind> Take() { return std::exchange(seen, {}); }

    static std::vector<std::string> NamesAt(float2 point) {
        std::vector<PointerHit> hits;
        Raycaster::RaycastAll(point, hits);
        std::vector<std::string> names;
        for (const PointerHit& hit : hits) {
            names.push_back(hit.object->name());
        }
        return names;
    }

    std::vector<EventKind> seen;
};

using enum EventKind;

TEST_F(Pointers, EventsRiseToTheNearestHandlerInOrder) {
    const auto button = AddBox(root, {0, 0, 200, 200});
    Record(button);
    AddImage({0, 0, 200, 200}, button);

    // The prefix is needed, as the enumerator Drag hides the function. Five pixels are too few to
    // begin a drag, so the press still ends as a click.
    test::Drag({50, 50}, {55, 50}, 1);
    EXPECT_THAT(Take(), ElementsAre(PointerEnter, PointerDown, InitializeDrag, PointerUp, PointerClick, PointerExit));
    test::Drag({50, 50}, {100, 50}, 1);
    EXPECT_THAT(Take(), ElementsAre(PointerEnter, PointerDown, InitializeDrag, BeginDrag, EventKind::Drag, PointerUp,
                                    PointerClick, Drop, EndDrag, PointerExit));
    // The release lies outside, so neither click nor drop follows, and the exit has already come
    // on the way.
    test::Drag({50, 50}, {500, 50}, 1);
    EXPECT_THAT(Take(), ElementsAre(PointerEnter, PointerDown, InitializeDrag, PointerExit, BeginDrag, EventKind::Drag,
                                    PointerUp, EndDrag));

    FingerDown({50, 50});
    Take();
    Input::InjectTouch(0, TouchPhase::Cancelled, {50, 50});
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre(PointerExit, PointerUp));
}

TEST_F(Pointers, AClickWithinOneFrameIsSeenAndTheMouseIsNoTouch) {
    const auto tappable = Add<Tappable>(AddImage({0, 0, 100, 100}));
    Input::InjectMouseButton(true, {50, 50});
    Input::InjectMouseButton(false, {50, 50});
    Input::InjectMouseMove({500, 500});
    // The three inputs are spread over frames: down in the first, up with its click in the second,
    // the move by the third, so none overtakes another.
    RunFrames();
    EXPECT_TRUE(Input::mouseWentDown());
    EXPECT_THAT(Input::touches(), IsEmpty());
    RunFrames();
    EXPECT_TRUE(Input::mouseWentUp());
    EXPECT_EQ(tappable->clicks, 1);
    RunFrames();
    EXPECT_EQ(Input::mousePosition(), float2(500, 500));
}

TEST_F(Pointers, AHandlerMayThrowOrDestroyAnything) {
    const auto image = AddImage({0, 0, 100, 100});
    Add<EventTrigger>(image)->callbacks(PointerClick).Add([](PointerEvent*) { throw Error("Broken"); });
    const auto second = Add<Tappable>(image);
    Tap({50, 50});
    // The handler before it on the same object threw; that is reported once and the click still
    // goes on to this one.
    EXPECT_EQ(second->clicks, 1);
    EXPECT_EQ(console.TakeErrors().size(), 1);
    image->sceneObject()->DestroyImmediately();

    for (const EventKind kind : {PointerEnter, PointerDown, BeginDrag, PointerUp, PointerClick, PointerExit}) {
        const auto doomed = AddImage({0, 0, 100, 100});
        Add<EventTrigger>(doomed)->callbacks(kind).Add([=](auto) { doomed->sceneObject()->DestroyImmediately(); });
        // The drag runs inside the image, so the kind under test comes up at some point and
        // destroys the object in the midst of its own event.
        test::Drag({10, 10}, {90, 90}, 2);
        EXPECT_FALSE(doomed);
    }
    Record(AddImage({0, 0, 100, 100}))->callbacks(PointerDown).Add([&](auto) { events->DestroyImmediately(); });
    FingerDown({50, 50});
    // With the event system gone in the middle of the press, the object is still told of the
    // release.
    EXPECT_EQ(Take().back(), PointerUp);
    EXPECT_FALSE(EventSystem::current());
}

TEST_F(Pointers, HitsFollowSortingMasksAndHiddenCanvases) {
    const auto lifted = AddImage({0, 0, 100, 100}, root, "Lifted");
    const auto mask = AddBox(root, {0, 0, 50, 50});
    Add<RectangleMask>(mask);
    AddImage({0, 0, 100, 100}, mask, "Masked");
    AddImage({0, 0, 100, 100}, root, "Deaf")->raycastTarget = false;
    AddImage({0, 0, 100, 100}, root, "Last");
    // Later siblings lie above earlier ones, and Deaf is no target.
    EXPECT_THAT(NamesAt({10, 10}), ElementsAre("Last", "Masked", "Lifted"));

    const auto raycaster = Add<CanvasRaycaster>(lifted);
    const auto nested = lifted->GetComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingLayerName("Guide");
    canvas->SetSortingOrder(5);
    // The mask ends at 50, so Masked is not hit here. The sorting layer counts before the order,
    // which is why Lifted beats the 5 of its parent canvas.
    EXPECT_THAT(NamesAt({70, 70}), ElementsAre("Lifted", "Last"));
    canvas->SetEnabled(false);
    EXPECT_THAT(NamesAt({70, 70}), IsEmpty());
    canvas->SetEnabled(true);
    raycaster->DestroyImmediately();
    nested->DestroyImmediately();
    EXPECT_THAT(NamesAt({70, 70}), ElementsAre("Last", "Lifted"));
}

TEST_F(Pointers, KeysGoToTheSelectedObjectUntilSomethingElseIsPressed) {
    events->SetSelectedObject(Record(AddImage({0, 0, 100, 100}))->sceneObject());
    for (const Key key : {Key::Left, Key::Enter, Key::Escape}) {
        PressKey(key);
    }
    Tap({500, 500});
    // The tap on empty space has cleared the selection, so this Enter reaches nobody and one
    // Submit is seen.
    PressKey(Key::Enter);
    EXPECT_THAT(Take(), ElementsAre(Select, Move, Submit, Cancel, Deselect));
}

/// A view 200 high over content 1000 high, at its top.
class Scrolling : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        scroll = Add<ScrollRectangle>(AddImage({0, 300, 200, 200}));
        scroll->horizontal = false;
        // The top edges meet, since -800 + 1000 is the 200 of the view. That leaves 800 to scroll.
        scroll->content = AddBox(scroll->transform(), {0, -800, 200, 1000});
        RunFrames();
    }

    // The normalized position is 1 at the top and 0 at the bottom; pulling past the top gives a
    // negative result.
    float scrolled() const { return (1 - scroll->verticalNormalizedPosition()) * 800; }

    Ref<ScrollRectangle> scroll;
};

TEST_F(Scrolling, AFlingGlidesOnStopsAndClicksNothing) {
    const auto item = Add<Tappable>(AddImage({0, 800, 200, 200}, scroll->content));
    // The 30 sideways must leave no trace, since horizontal is off.
    test::Drag({100, 320}, {130, 420});
    const float atRelease = scrolled();
    EXPECT_NEAR(atRelease, 95, 10);
    EXPECT_EQ(item->releases, 1);
    EXPECT_EQ(item->clicks, 0);

    RunSeconds(5);
    EXPECT_GT(scrolled(), atRelease + 100);
    EXPECT_EQ(scroll->velocity, float2(0));
    EXPECT_EQ(scroll->content->offsetMin().x, 0);
}

TEST_F(Scrolling, OverscrollResistsAndSpringsBackToRest) {
    FingerDown({100, 480});
    FingerMove({100, 460});
    FingerMove({100, 260});
    // The finger went down by 220, but past the end the content follows by less than half of that.
    EXPECT_GT(scrolled(), -100);
    EXPECT_LT(scrolled(), -50);
    FingerUp({100, 260});
    RunSeconds(2);
    EXPECT_NEAR(scrolled(), 0, 0.02f);
    EXPECT_EQ(scroll->velocity, float2(0));
}

TEST_F(Scrolling, ItSpringsBackWhenTheItemThatForwardedTheDragIsGone) {
    const auto item = Add<EventTrigger>(AddImage({0, 800, 200, 200}, scroll->content));
    // The trigger on the item takes the drag before the view can, so it passes begin and drag on
    // by hand. No end is passed on, and the view has to settle without it.
    item->callbacks(BeginDrag).Add([&](PointerEvent* event) { scroll->OnBeginDrag(*event); });
    item->callbacks(EventKind::Drag).Add([&](PointerEvent* event) { scroll->OnDrag(*event); });
    FingerDown({100, 480});
    FingerMove({100, 460});
    FingerMove({100, 360});
    EXPECT_LT(scrolled(), -30);
    item->sceneObject()->SetActive(false);
    FingerUp({100, 360});
    RunSeconds(2);
    EXPECT_NEAR(scrolled(), 0, 0.02f);
}

TEST_F(Scrolling, ValueChangesOnlyForAMoveOrAResize) {
    std::vector<float> values;
    scroll->onValueChanged.Add([&](float2 value) { values.push_back(value.y); });
    scroll->transform()->SetLocalScale(float3(1.1f));
    RunFrames(2);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_EQ(scrolled(), 600);
    RunFrames(2);
    // The content grows upwards while 200 units stay hidden below: 200 of 800 were 0.25, 200 of
    // 1000 are 0.2.
    scroll->content->SetOffsetMax(scroll->content->offsetMax() + float2(0, 200));
    RunFrames(2);
    Input::InjectMouseMove({100, 400});
    Input::InjectWheel({0, -100});
    RunFrames(2);
    // The scaling reported nothing, and the wheel carried the view to the bottom, 0.
    EXPECT_THAT(values, ElementsAre(0.25f, 0.2f, 0));
}

TEST_F(Scrolling, ForwardedEventsAreHarmlessAndIgnoredWhileDisabled) {
    PointerEvent event{.position = {100, 320}};
    scroll->OnBeginDrag(event);
    scroll->OnBeginDrag(event);
    event.position.y += 40;
    scroll->OnDrag(event);
    scroll->OnDrag(event);
    // The drag is measured from where it began, so repeating an event adds nothing: 40, not 80.
    EXPECT_NEAR(scrolled(), 40, 0.01f);
    scroll->SetEnabled(false);
    scroll->OnBeginDrag(event);
    event.position.y += 40;
    scroll->OnDrag(event);
    EXPECT_NEAR(scrolled(), 40, 0.01f);
}

} // namespace
} // namespace orrin::test
