/*
 * Checks which values tweens write and when they complete, die or restart. Record starts a linear
 * tween that appends what it writes to values and counts its completions, and the tests compare
 * the whole list after running frames of 0.25 seconds. Nothing is written before a frame runs,
 * which lets a test configure a tween after creating it.
 */
#include "engine/anim/Tweens.h"
#include "engine/base/time/Clock.h"
#include "engine/canvas/ScrollRectangle.h"
#include "engine/canvas/graphics/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/math/Curve.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class TweenTest : public EngineTest {
protected:
    void SetUp() override { Clock::SetFixedStep(0.25f); }

    Tween Record(float from, float to, float duration) {
        return Tweens::Between(from, to, duration, [this](float value) { values.push_back(value); })
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completions; });
    }

    std::vector<float> values;
    int completions = 0;
};

TEST(Ease, IdsGiveTheUsualCurves) {
    // 31 at 0.75 is (1 + 0.765625) / 2, built from 30 at 0.5. The id 99 has no curve of its own
    // and gives the same as 0.
    const struct {
        int id;
        float t, expected;
    } cases[] = {{0, 0.5f, 0.75f},      {1, 0.3f, 0.3f},       {3, 0.5f, 0.7071f},  {7, 0.25f, 0.125f},
                 {9, 0.5f, 0.875f},     {17, 0.5f, 0.03125f},  {20, 0.6f, 0.2f},    {24, 0.15f, 1.3536f},
                 {26, 0.5f, -0.0877f},  {30, 0.5f, 0.765625f}, {30, 0.2f, 0.3025f}, {30, 0.95f, 0.98453f},
                 {31, 0.75f, 0.88281f}, {99, 0.5f, 0.75f}};
    for (const auto& [id, t, expected] : cases) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(id), t), expected, 1e-3f) << id;
    }
}

TEST_F(TweenTest, WaitsOutItsDelayOnScaledTimeAndEndsExactly) {
    const Tween tween = Record(0.7f, 0.1f, 0.5f).SetDelay(0.3f);
    Clock::SetTimeScale(0);
    RunFrames(9);
    Clock::SetTimeScale(1);
    RunFrames(9);
    // Once the clock runs, 0.25 is still in the delay, while 0.5 and 0.75 are 0.2 and 0.45 into
    // the tween: 0.7 - 0.6 * 0.4 = 0.46 and 0.7 - 0.6 * 0.9 = 0.16. The last value must equal 0.1
    // exactly.
    EXPECT_THAT(values, ElementsAre(FloatNear(0.46f, 1e-5f), FloatNear(0.16f, 1e-5f), 0.1f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, EmptyOnesCompleteOnlyInAFrame) {
    Record(1, 1, 0);
    // The tween created by this callback starts during a frame, so its 2 comes only in the next
    // one.
    Tween::Sequence().OnComplete([this] { Record(2, 2, 0); });
    EXPECT_TRUE(values.empty());
    RunFrames();
    EXPECT_THAT(values, ElementsAre(1));
    RunFrames();
    EXPECT_THAT(values, ElementsAre(1, 2));
}

TEST_F(TweenTest, CurveIsStretchedOverTheDuration) {
    Record(0, 8, 0.5f).SetEase(Curve::Linear(0, 0, 10, 0.5f));
    RunFrames(2);
    // Halfway, the curve is read at 5 of its 10 units and gives 0.25, so 8 * 0.25 = 2; its last
    // value is 0.5, so the tween ends at 4, not 8.
    EXPECT_THAT(values, ElementsAre(2, 4));
}

TEST_F(TweenTest, SequenceRestartsFromItsCompletionWithItsDelays) {
    const Tween sequence = Tween::Sequence().Insert(0.3f, Record(10, 20, 0.2f)).Insert(0, Record(0, 1, 0.1f));
    sequence.OnComplete([&] { sequence.Restart(); });
    EXPECT_FLOAT_EQ(sequence.duration(), 0.5f);
    RunFrames(4);
    // The first pass gives 1, then 20. The third frame is 0.25 into the second pass, before 0.3,
    // so the later tween is put back to 10, while the other has already finished and gives 1.
    EXPECT_THAT(values, ElementsAre(1, 20, 10, 1, 20));

    // Completing the third pass brings the count to 3 * 2 = 6, and the kill holds although the
    // completion callback calls Restart.
    sequence.Kill(true);
    EXPECT_EQ(completions, 6);
    EXPECT_FALSE(sequence);
}

TEST_F(TweenTest, ItsOwnStepMayCompleteOrKillIt) {
    for (const float duration : {0.25f, 1.0f}) {
        for (const bool complete : {false, true}) {
            values.clear();
            completions = 0;
            Tween tween;
            tween = Tween::Start(duration, [&](float share) {
                        values.push_back(share);
                        tween.Kill(complete);
                    }).OnComplete([&] { ++completions; });
            RunFrames(5);
            EXPECT_EQ(completions, complete);
            // Completing the long tween from its first step makes one more step with share 1,
            // which calls Kill again; that must not complete it twice.
            EXPECT_EQ(std::ranges::count(values, 1), complete || duration < 1);
        }
    }
}

TEST_F(TweenTest, CanvasTweensWriteOnlyTheirOwnChannels) {
    const Ref<RectangleTransform> view = RectangleTransform::Create("View");
    view->SetSizeDelta({100, 100});
    const auto scroll = view->sceneObject()->AddComponent<ScrollRectangle>();
    scroll->content = RectangleTransform::Create("Content", view);
    scroll->content->SetSizeDelta({100, 300});
    const auto image = view->sceneObject()->AddComponent<Image>();
    const auto group = view->sceneObject()->AddComponent<CanvasGroup>();

    Tweens::AnchoredPosition(view, k_Horizontal, 40, 1).SetEase(Ease::Linear);
    Tweens::AnchoredPosition(view, k_Vertical, -8, 0.5f);
    Tweens::ScrollPosition(scroll, k_Vertical, 1, 1).SetEase(Ease::Linear);
    Tweens::Alpha(Ref<Graphic>(image), 0, 1).SetEase(Ease::Linear);
    Tweens::Alpha(group, 0.25f, 0.5f);
    RunFrames();
    image->SetColor({1, 0, 0});
    RunFrames();
    EXPECT_EQ(view->anchoredPosition(), float2(20, -8));
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.75f, 1e-4f);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(group->alpha(), 0.25f);
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetOrWhenAllAreKilled) {
    const Ref<SceneObject> object = SceneObject::Create();
    const Tween scale = Tweens::Scale(object->transform(), float3(5), 1).OnComplete([this] { ++completions; });
    RunFrames(2);
    // The default ease gives 0.75 at half time: 1 + 4 * 0.75 = 4.
    EXPECT_THAT(object->transform()->localScale(), IsNear(float3(4)));
    object->DestroyImmediately();
    EXPECT_FALSE(scale);

    // Started first, this one completes first and kills the recording before its step, so
    // completions stays 0.
    Tween::Start(0, nullptr).OnComplete(Tween::KillAll);
    Record(0, 1, 0);
    RunFrames(5);
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace orrin::test
