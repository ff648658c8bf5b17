/*
 * Drives an AnimState frame by frame against a fake player that writes its calls to a log, so the
 * tests compare short lists of strings. The fixture is also the state's handle, and its end
 * reports go to the same log, which fixes their order among the plays. Run lets a frame pass and
 * then updates the state; TakeLog empties the log, so a later check sees what happened since the
 * last one. The last test puts an AnimPlayerHandle in front of the same player instead.
 */
#include "render/models/AnimState.h"

#include <fmt/format.h>

#include "fx/effects/EffectsTest.h"
#include "render/models/AnimPlayerHandle.h"
#include "render/models/Records.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;

/// Its clips last a quarter of a second, which is four frames.
struct LoggingPlayer final : IAnimPlayer {
    Ref<SceneObject> owner() const override { return object; }
    bool Readly() const override { return true; }
    float GetClipLength(std::string_view) override { return length; }
    void Play(std::string_view name, float time, bool isLooping) override {
        log.push_back(fmt::format("{} {} {}", name, time, isLooping ? "loop" : "once"));
    }
    void SetSpeed(float value) override { speed = value; }
    void AnimUpdate(float) override {
        if (receiver) {
            receiver->OnAnimEvent(1);
        }
    }
    void BindAnimEventCallBack(IAnimatioEventCallBack* callback) override { receiver = callback; }
    void Pause() override { log.emplace_back("pause"); }
    void Continue() override { log.emplace_back("continue"); }

    Ref<SceneObject> object = SceneObject::Create();
    float length = 0.25f;
    float speed = 1;
    WeakPointer<IAnimatioEventCallBack> receiver;
    std::vector<std::string> log;
};

class AnimStateTest : public EffectsTest, public IAnimStateHandle, public IAnimatioEventCallBack {
protected:
    enum Set : uint32_t { Twice = 1, Sequence, Weighted, Endless, Shiny, Empty };

    AnimStateTest() {
        // A asks for 2 loops and B and E for 1, while C, with 0 in the fourth place, goes on
        // without an end. C's last pair bounds its start time, and equal bounds make that exactly
        // 0.5.
        SetRecords<ScpAnimation>({{1, "A", 2, 2, 0, {}, {}},
                                  {2, "B", 1, 1, 0, {}, {}},
                                  {3, "C", 3, 0, 0, {}, {0.5f, 0.5f}},
                                  {4, "D", 0, 0, 7, {0, 0, 3}, {}},
                                  {5, "E", 1, 1, 0, {}, {}}});
        SetRecords<ScpAnimationSet>({{Twice, {1}, 0, {}, false},
                                     {Sequence, {2, 1}, 1, {}, false},
                                     {Weighted, {2, 1, 5}, 0, {1, 0, 3}, true},
                                     {Endless, {3}, 0, {}, false},
                                     {Shiny, {4}, 0, {}, false},
                                     {Empty, {}, 0, {}, false}});
        anim->BindAnimStateHandle(this);
    }

    void OnAnimStateEnd() override { clips->log.emplace_back("end"); }
    void OnAnimEvent(int32_t) override { onEvent(); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            anim->Update();
        }
    }

    std::vector<std::string> TakeLog() { return std::exchange(clips->log, {}); }

    std::shared_ptr<LoggingPlayer> clips = std::make_shared<LoggingPlayer>();
    std::unique_ptr<AnimState> anim = std::make_unique<AnimState>();
    std::function<void()> onEvent = [] {};
};

TEST_F(AnimStateTest, SetsPlayTheirLoopsAndReportEachEnd) {
    anim->SetAnimPlayer(clips, false);
    anim->PlayAnim(Sequence);
    Run(11);
    EXPECT_THAT(TakeLog(), ElementsAre("B 0 once", "A 0 loop", "end"));
    Run(9);
    EXPECT_THAT(TakeLog(), ElementsAre("end"));
    EXPECT_EQ(anim->state(), AnimPlayState::EndPlay);

    anim->PlayAnim(Twice);
    anim->SetSpeed(2);
    // Endless is queued already when PlayAnim asks for it, so Twice isn't cut short. The queued
    // set later takes over without an end being logged, and at speed 1 again.
    anim->QueueAnim(Endless);
    anim->PlayAnim(Endless);
    Run(3);
    EXPECT_THAT(TakeLog(), ElementsAre("A 0 loop"));
    Run(40);
    // Neither the set that is playing nor an unknown id may start anything, so C shows up once in
    // the log.
    anim->PlayAnim(Endless);
    anim->PlayAnim(99);
    EXPECT_THAT(TakeLog(), ElementsAre("C 0.5 loop"));
    EXPECT_EQ(clips->speed, 1);
    EXPECT_THROW(anim->PlayAnim(Empty), IndexOutOfRangeError);
}

TEST_F(AnimStateTest, LoopingRandomSetDrawsByWeight) {
    anim->SetAnimPlayer(clips, false);
    anim->PlayAnim(Weighted);
    Run(4 * 1000);
    EXPECT_EQ(std::ranges::count(clips->log, "end"), 1000);
    EXPECT_EQ(std::ranges::count(clips->log, "A 0 loop"), 0);
    // The weights 1, 0 and 3 belong to B, A and E, so B is due in 1 of 4 draws, some 250 of 1000.
    // The standard deviation is about 14, so a margin of 100 doesn't fail by chance.
    EXPECT_NEAR(std::ranges::count(clips->log, "B 0 once"), 250, 100);
}

TEST_F(AnimStateTest, LatePlayerCatchesUp) {
    struct Case {
        int waitedFrames;
        float clipLength;
        const char* played;
    };
    // Time runs on while there is no player, at 1/16 s a frame. 5 frames are 0.3125 s: one loop of
    // 0.25 s and a quarter of the second, hence 0.25. After 9 frames, 0.5625 s, both loops are
    // over and the clip is put at its end, 1. A clip of length 0 starts at 0.
    for (const Case& each : {Case{5, 0.25f, "A 0.25 loop"}, Case{9, 0.25f, "A 1 once"}, Case{5, 0, "A 0 loop"}}) {
        anim->QueueAnim(Twice);
        // What was queued before Clear mustn't come back, and the player of the previous round is
        // let go, or the state wouldn't be Waiting below.
        anim->Clear();
        Run(1);
        anim->PlayAnim(Twice);
        Run(each.waitedFrames);
        EXPECT_EQ(anim->state(), AnimPlayState::Waiting);
        clips->length = each.clipLength;
        anim->Pause();
        anim->SetAnimPlayer(clips, false);
        EXPECT_THAT(TakeLog(), ElementsAre(each.played, "pause"));
    }
}

TEST_F(AnimStateTest, AnimationMovesItsOwnerAndKeepsAnEffectOnIt) {
    Start(R"({"id": 7, "objInfo": {"aasKey": "Spark"}})");
    anim->SetAnimPlayer(clips, true);
    anim->PlayAnim(Shiny);
    Run(3);
    ASSERT_EQ(Shown().size(), 1U);
    EXPECT_THAT(Shown()[0]->position(), IsNear({0, 0, 3}));
    anim->SetAnimPose(Twice, 0.5f);
    Run(20);
    EXPECT_THAT(TakeLog(), ElementsAre("D 0 loop", "A 0 loop", "A 0.5 loop", "pause"));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(AnimStateTest, EventMayDestroyTheState) {
    anim->SetAnimPlayer(clips, false);
    anim->PlayAnim(Twice);
    onEvent = [&] { anim.reset(); };
    // One frame and no more, since Run would call Update on the emptied pointer in the next.
    Run(1);
    EXPECT_FALSE(anim);
    EXPECT_FALSE(clips->receiver);
}

TEST_F(AnimStateTest, HandleReplaysItsRequestsOnTheRealPlayer) {
    struct Owner final : IAnimObject {
        std::shared_ptr<IAnimPlayer> animPlayer() const override { return player; }
        std::shared_ptr<IAnimPlayer> player;
    } model;
    AnimPlayerHandle handle(model);
    handle.Play("A", 0.5f, true);
    handle.SetSpeed(2);
    handle.Pause();
    handle.BindAnimEventCallBack(this);
    model.player = clips;
    // The handle isn't ready yet, although the model has its player now. By the time GetClipLength
    // has answered, the stored requests have reached that player, with the pause after the play.
    EXPECT_FALSE(handle.Readly());
    EXPECT_EQ(handle.GetClipLength("A"), 0.25f);
    EXPECT_THAT(TakeLog(), ElementsAre("A 0.5 loop", "pause"));
    EXPECT_EQ(clips->speed, 2);
    EXPECT_TRUE(clips->receiver);

    handle.Clear();
    handle.SetUsing();
    EXPECT_THAT(TakeLog(), ElementsAre());
    EXPECT_EQ(clips->speed, 1);
}

} // namespace
} // namespace orrin::test
