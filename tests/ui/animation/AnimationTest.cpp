/*
 * Plays clips on a UIAnimation built from a JSON template and checks the values they reach, when
 * they end and how often they report it, alone and inside an AnimationGroup. The fixture's helpers
 * route the completion callbacks of animations and groups into one counter, which the tests read
 * after moving time on with RunSeconds. Where a template gives no duration, the expected numbers
 * rest on a pass of one second.
 */
#include "engine/anim/ClipAnimation.h"
#include "engine/base/time/Clock.h"
#include "engine/canvas/graphics/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "support/UITest.h"
#include "ui/animation/AnimationGroup.h"
#include "ui/animation/UIAnimation.h"

namespace orrin::test {
namespace {

class UIAnimationTest : public UITest {
protected:
    /// With one clip called "Default", which has these members too.
    Ref<UIAnimation> Animate(std::string_view clip) {
        // Literal braces are doubled for fmt::format; the single pair inside mClips takes the
        // caller's fields.
        const Ref<SceneObject> object = Show(fmt::format(
            R"({{"components": [{{"$type": "Image"}},
                    {{"$type": "UIAnimation", "otherGameObjects": ["Other"], "mClips": [{{"mName": "Default", {}}}]}}],
                 "children": [{{"name": "Other", "components": [{{"$type": "CanvasGroup"}}, {{"$type": "Image"}}]}}]}})",
            clip));
        const Ref<UIAnimation> animation = object->GetComponent<UIAnimation>();
        animation->onCompeleted = [this] { ++completions; };
        return animation;
    }

    // Member and group raise the same counter, so an expected count of one also shows that the
    // member's own callback adds nothing while the group plays it.
    std::shared_ptr<AnimationGroup> GroupOf(Ref<UIAnimation> animation) {
        std::shared_ptr<AnimationGroup> group = AnimationGroup::Create();
        group->AddAnimation(animation);
        group->onCompeleted = [this] { ++completions; };
        return group;
    }

    int completions = 0;
};

TEST_F(UIAnimationTest, ChannelsOverlapAndTheLongestEndsTheClip) {
    // Type 13 is 1 + 4 + 8: move plus the rotate and alpha channels. The move spans 0.5 to 1.5
    // seconds, so it decides when the clip completes.
    const Ref<UIAnimation> animation = Animate(R"("mAnimationType": 13, "mMoveStartValue": [10, 0],
        "mMoveEndValue": [110, 50], "mMoveDelay": 0.5, "mAlphaStartValue": 0, "mAlphaEndValue": 0.5,
        "mAlphaDuration": 0.2, "mRotateEndValue": [0, 0, 450])");
    // Mirroring x turns 10 to 110 into -10 to -110; at one second the move is half done, at -10 -
    // 50 = -60.
    animation->MirrorMove(true, false);
    EXPECT_FALSE(animation->Play("Unknown"));
    ASSERT_TRUE(animation->Play(""));
    EXPECT_EQ(animation->rectTransform()->anchoredPosition(), float2(-10, 0));
    EXPECT_EQ(animation->GetComponent<Image>()->color().a, 0);
    RunSeconds(1);
    EXPECT_NEAR(animation->rectTransform()->anchoredPosition().x, -60, 2);
    const Ref<Transform> other = animation->transform()->GetChild(0);
    EXPECT_EQ(other->GetComponent<CanvasGroup>()->alpha(), 0.5f);
    EXPECT_EQ(other->GetComponent<Image>()->color().a, 1);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(animation->transform()->localEulerAngles(), IsNear({0, 0, 90}, 0.01f));
}

TEST_F(UIAnimationTest, SplitMoveGivesEachAxisItsCurve) {
    // OnEnable starts the clip without Play. The Y curve ends at 0.25, so y stops at 100 * 0.25 =
    // 25 while x still reaches 100.
    const Ref<UIAnimation> animation = Animate(R"("mRunType": "OnEnable", "mAnimationType": 1,
        "mMoveEndValue": [100, 100], "mUseMoveCurve": true, "mSplitMoveCoord": true,
        "mMoveCurveY": {"keys": [[0, 0, 0, 0], [1, 0.25, 0, 0]]})");
    RunSeconds(1.1f);
    EXPECT_EQ(animation->rectTransform()->anchoredPosition(), float2(100, 25));
}

TEST_F(UIAnimationTest, CountedLoopCompletesOnceAndEndlessOneAfterEveryPass) {
    const Ref<UIAnimation> animation = Animate(R"("mAnimationType": 2, "mLoop": true, "mLoopCount": 3)");
    animation->Play();
    RunSeconds(2.5f);
    EXPECT_EQ(completions, 0);
    RunSeconds(2);
    EXPECT_EQ(std::exchange(completions, 0), 1);

    // With mLoop set, a count of zero never runs out, and 3.5 seconds hold three finished passes.
    animation->GetClip("Default")->mLoopCount = 0;
    animation->Play();
    RunSeconds(3.5f);
    EXPECT_EQ(completions, 3);
}

TEST_F(UIAnimationTest, StoppedClipIsSilentUnlessItCompletesWhenKilled) {
    const Ref<UIAnimation> animation = Animate(R"("mAnimationType": 16, "mColorEndValue": "#FF0000FF")");
    animation->Play();
    animation->sceneObject()->SetActive(false);
    EXPECT_FALSE(animation->Play());
    RunSeconds(1.1f);
    EXPECT_EQ(completions, 0);

    animation->sceneObject()->SetActive(true);
    animation->CompleteWhenKill = true;
    animation->Play();
    // Stop applies the end value as well as reporting completion: green is 0 in the end colour,
    // though no time has passed.
    animation->Stop();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(animation->GetComponent<Image>()->color().g, 0);
}

TEST_F(UIAnimationTest, EndlessClipEndsItsGroupAfterOnePassAndStaysAtItsEnd) {
    const Ref<UIAnimation> animation = Animate(R"("mAnimationType": 2, "mScaleEndValue": [2, 2, 2], "mLoop": true)");
    const auto group = GroupOf(animation);
    group->Play("Unknown");
    EXPECT_EQ(std::exchange(completions, 0), 1);
    group->Play("Default");
    // A clip that was still looping would be halfway through its third pass here, not at scale 2.
    RunSeconds(2.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(animation->transform()->localScale(), float3(2));
}

TEST_F(UIAnimationTest, GroupWaitsForItsLongestMember) {
    Clock::SetRealtime(0);
    RunFrames(2);
    const Ref<UIAnimation> animation = Animate(R"("mAnimationType": 2)");
    const auto group = GroupOf(animation);
    EXPECT_FALSE(group->HasAnim("Default"));
    const Ref<SceneObject> flag = Show(R"({"components": [
        {"$type": "ClipAnimation", "clips": [{"$type": "AnimationClip", "name": "Default", "length": 0.8}]}]})");
    group->AddAnimation(flag->GetComponent<ClipAnimation>());
    EXPECT_TRUE(group->HasAnim("Default"));
    // Each member is the longest once: 1.2 seconds outlasts the 0.8 of the ClipAnimation, 0.4 does
    // not. The first round checks at 1.1 and 1.6 seconds.
    for (const float seconds : {1.2f, 0.4f}) {
        animation->GetClip("Default")->mScaleDuration = seconds;
        group->Play("Default");
        RunSeconds(std::max(seconds, 0.8f) - 0.1f);
        EXPECT_EQ(completions, 0);
        RunSeconds(0.5f);
        EXPECT_EQ(std::exchange(completions, 0), 1);
    }
}

} // namespace
} // namespace orrin::test
