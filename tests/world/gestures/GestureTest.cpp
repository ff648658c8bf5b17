/*
 * Feeds touches, mouse and wheel into the gesture manager and checks which receiver hears what. A
 * Receiver registers itself when constructed, notes its calls as words, and answers presses, drags
 * and scales through accepts. The manager offers a press to one receiver after another until one
 * accepts, and that one holds it for the clicks and drags that follow. Drag distances and scale
 * factors are accumulated rather than noted, so the tests do not depend on how many updates a
 * movement is split into.
 */
#include <fmt/format.h>

#include "core/objects/GameObjectPool.h"
#include "core/util/LayerUtil.h"
#include "engine/base/time/Clock.h"
#include "support/FrameworkTest.h"
#include "support/Gestures.h"
#include "world/gestures/GameObjectCollider.h"
#include "world/gestures/GestureManager.h"
#include "world/gestures/GestureMask.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float2 k_Spot{100, 100};

struct Receiver : CustomGesture, IGestureClick, IGestureDrag, IGestureScale {
    explicit Receiver(GestureLayer layer = GestureLayer::SceneLayer, int sortingOrder = 0)
        : CustomGesture(layer, sortingOrder) {
        GestureManager::Instance().AddGesture(this);
    }

    // With the length below, a press turns long after 0.5 s and is complete at 1.5 s.
    float longClickTimeStart() const override { return 0.5f; }
    float longClickTimeLength() const override { return 1; }
    bool OnPress(float, float) override { return Ask("press"); }
    void OnLongClickBegin(float, float) override { heard.emplace_back("long"); }
    void OnLongClickEnd(float, float) override { heard.emplace_back("long end"); }
    void OnLongClickFailed(float, float) override { heard.emplace_back("long failed"); }
    void OnClick(float, float) override { heard.emplace_back("click"); }
    bool OnDragBegin(float x, float) override { return Ask(fmt::format("drag {}", x)); }
    void OnDragUpdate(float, float, float deltaX, float) override { travel += deltaX; }
    void OnDragEnd(float, float) override { heard.emplace_back("drag end"); }
    void OnDragFailed(float, float) override { heard.emplace_back("drag failed"); }
    bool OnScaleBegin(float, float, float multiplier) override { return Ask(fmt::format("scale {}", multiplier)); }
    void OnScaleUpdate(float multiplier) override { scale *= multiplier; }
    void OnScaleEnd() override { heard.emplace_back("scale end"); }

    bool Ask(std::string what) {
        // Noted before the answer is given, so a refused request shows up as well.
        heard.push_back(std::move(what));
        return accepts();
    }

    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::function<bool()> accepts = [] { return true; };
    float travel = 0;
    float scale = 1;
};

class WorldGestures : public FrameworkTest {
protected:
    // The receiver member is constructed before this body, so it is already registered when Create
    // runs and must still be known afterwards.
    WorldGestures() {
        Clock::SetRealtime(0);
        manager.Create();
    }

    static void Hold(float seconds) {
        FingerDown(k_Spot);
        RunSeconds(seconds);
        FingerUp(k_Spot);
    }

    static void SecondFinger(TouchPhase phase, float2 position) {
        // Finger 7 is a second touch beside the one FingerDown holds. Each phase gets a frame of
        // its own.
        Input::InjectTouch(7, phase, position);
        RunFrames();
    }

    GestureManager& manager = GestureManager::Instance();
    Receiver receiver;
};

TEST_F(WorldGestures, TheHighestThatAcceptsHoldsAndTheOldestWinsATie) {
    Receiver younger;
    // The layer counts before the sorting order: even at -5 the UI receiver is asked ahead of
    // those at 0 in the scene layer. It refuses, the older scene receiver accepts, and the younger
    // is not asked.
    Receiver ui(GestureLayer::UILayer, -5);
    ui.accepts = [] { return false; };
    Tap(k_Spot);
    EXPECT_THAT(ui.heard, ElementsAre("press"));
    EXPECT_THAT(receiver.heard, ElementsAre("press", "click"));
    EXPECT_THAT(younger.heard, IsEmpty());
}

TEST_F(WorldGestures, APressIsAClickOrALongOneByItsLength) {
    Hold(0.3f);
    // Waits past the 0.5 s at which a long press would begin, to show that lifting the finger
    // cancelled it.
    RunSeconds(1);
    EXPECT_THAT(receiver.Take(), ElementsAre("press", "click"));
    // Released between 0.5 and 1.5 s, the long press has begun but fails, and it does not count as
    // a click either.
    Hold(1);
    EXPECT_THAT(receiver.Take(), ElementsAre("press", "long", "long failed"));
    Hold(1.7f);
    EXPECT_THAT(receiver.Take(), ElementsAre("press", "long", "long end"));
}

TEST_F(WorldGestures, ADragsDeltasAddUpToItsTravelAndItIsNoClick) {
    Drag(k_Spot, k_Spot + float2(50, 0));
    // The drag begins with the position of the press, x = 100, not the point where the movement
    // was large enough. The deltas still add up to the full 50.
    EXPECT_THAT(receiver.Take(), ElementsAre("press", "drag 100", "drag end"));
    EXPECT_FLOAT_EQ(receiver.travel, 50);

    // Under the raised thresholds a movement of 50 is no drag any more, and the press ends as a
    // click.
    manager.SetClickAndDragThreshold(1, 2);
    Drag(k_Spot, k_Spot + float2(50, 0));
    EXPECT_THAT(receiver.Take(), ElementsAre("press", "click"));
}

TEST_F(WorldGestures, ASecondFingerOrTheWheelScales) {
    FingerDown(k_Spot);
    FingerMove({120, 100});
    // The first finger rests at 120, so the distance goes from 50 to 100 and each pinch doubles
    // the scale: 2 * 2 = 4. The second finger ends the drag, which does not resume between the
    // pinches or at the end.
    for (int pinch = 0; pinch < 2; ++pinch) {
        SecondFinger(TouchPhase::Began, {170, 100});
        SecondFinger(TouchPhase::Moved, {220, 100});
        SecondFinger(TouchPhase::Ended, {220, 100});
    }
    FingerUp({120, 100});
    EXPECT_THAT(receiver.Take(),
                ElementsAre("press", "drag 100", "drag failed", "scale 1", "scale end", "scale 1", "scale end"));
    EXPECT_FLOAT_EQ(receiver.scale, 4);

    // The wheel event carries no position, so the mouse is put over the spot first. One step of
    // the wheel is a whole scale gesture with its own begin and end.
    Input::InjectMouseMove(k_Spot);
    Input::InjectWheel({0, -1});
    RunFrames();
    EXPECT_THAT(receiver.Take(), ElementsAre("scale 1", "scale end"));
    EXPECT_LT(receiver.scale, 4);
}

TEST_F(WorldGestures, AMaskEndsAndBlocksItsOwnKindOnly) {
    FingerDown(k_Spot);
    FingerMove({150, 100});
    const Ref<GestureMask> mask = SceneObject::Create()->AddComponent<GestureMask>();
    // Leaves clicks free while drags stay masked. The running drag fails; the next one yields its
    // press alone, since a movement that long is no click; the tap works as usual.
    mask->ClickMask = false;
    FingerUp({160, 100});
    Drag(k_Spot, {200, 100});
    Tap(k_Spot);
    EXPECT_THAT(receiver.Take(), ElementsAre("press", "drag 100", "drag failed", "press", "press", "click"));
}

TEST_F(WorldGestures, ADroppedPressDoesNotClickThePreviousHolder) {
    Tap(k_Spot);
    // No one is offered a press at x = 0, so there is no second "press". Lifting the finger at x =
    // 1 must not click the receiver that held the tap before.
    FingerDown({0, 100});
    FingerUp({1, 100});
    EXPECT_THAT(receiver.heard, ElementsAre("press", "click"));
}

TEST_F(WorldGestures, AReceiverMayLeaveOrReleaseTheManagerWhileItAccepts) {
    // Leaves while its press is being handed out. Though it returns true, it must not become the
    // holder and hear a click.
    receiver.accepts = [&] {
        manager.RemoveGesture(&receiver);
        return true;
    };
    Tap(k_Spot);
    EXPECT_THAT(receiver.Take(), ElementsAre("press"));

    Receiver last;
    // Releases the whole manager from inside the call. The finger stays down for a second, past
    // the start of a long press, and nothing more may arrive.
    last.accepts = [&] {
        manager.Release();
        return true;
    };
    Hold(1);
    EXPECT_THAT(last.heard, ElementsAre("press"));
}

TEST_F(WorldGestures, AReceiverDestroyedWhileItHoldsAPressAndADragHearsNothingMore) {
    auto holder = std::make_unique<Receiver>(GestureLayer::UILayer);
    FingerDown(k_Spot);
    FingerMove(k_Spot + float2(30, 0));
    FingerMove(k_Spot + float2(60, 0));
    ASSERT_THAT(holder->heard, ElementsAre("press", "drag 100"));
    // The rest of the movement belongs to no one: it is not passed on to the scene receiver below,
    // which was not asked at the press.
    holder.reset();
    FingerMove(k_Spot + float2(90, 0));
    FingerUp(k_Spot + float2(90, 0));
    EXPECT_THAT(receiver.heard, IsEmpty());
}

TEST_F(WorldGestures, APendingLongPressGoesWithTheManager) {
    FingerDown(k_Spot);
    // Release forgets the receivers, hence the AddGesture below, and must also drop the waiting
    // long press. The second that follows would otherwise bring "long" to the receiver just added
    // again.
    manager.Release();
    manager.Create();
    manager.AddGesture(&receiver);
    RunSeconds(1);
    FingerUp(k_Spot);
    EXPECT_THAT(receiver.heard, ElementsAre("press"));
}

TEST_F(WorldGestures, APooledColliderIsOnOnlyWhileItIsOut) {
    const auto box = GameObjectPool::Instance()->GetObject<GameObjectBoxCollider>(GameObjectType::BoxCollider,
                                                                                  SceneObject::Create()->transform());
    EXPECT_TRUE(box->collider->isActiveAndEnabled());
    EXPECT_EQ(box->gameObject->layer(), LayerUtil::Layer_Collider);
    box->Release();
    // Released means returned to the pool, not destroyed: the collider can still be read and is
    // switched off.
    EXPECT_FALSE(box->collider->enabled());
}

} // namespace
} // namespace orrin::test
