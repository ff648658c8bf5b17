/*
 * Plays small clips through ClipAnimation and Animator and checks, frame by frame, where the
 * animated transform ends up. Make builds an object tree from a template, with FindClip supplying
 * the clips it names, and keeps the transform at Arm/Hand; HandAfter then runs frames and reads
 * that transform's x. With a step of 0.25 seconds, a frame at full speed adds 1 to x.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/base/time/Clock.h"
#include "engine/scene/types/Describe.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

AssetRef<Asset> FindClip(const std::string& key) {
    // Both keys lie on the line x = 4t over one second, so time 0.5 gives 2 and the end gives 4.
    // The second track's path matches no child and must not disturb the first.
    const JsonDocument json(fmt::format(R"({{"$type": "AnimationClip", "isLooping": {}, "tracks": [
        {{"path": "Arm/Hand", "property": "{}", "x": {{"keys": [[0, 0, 4, 4], [1, 4, 4, 4]]}}}},
        {{"path": "Missing", "property": "active", "x": {{"keys": [[0, 0, 0, 0]]}}}}]}})",
                                        key == "Loop", key == "Bad" ? "height" : "localPosition"));
    return ReadAsset(json.root(), {}, key);
}

class ClipTest : public EngineTest {
protected:
    template <class T>
    Ref<T> Make(const std::string& component) {
        Clock::SetFixedStep(0.25f);
        const std::string json = R"({"components": [)" + component + R"(], "children": [
            {"name": "Arm", "children": [{"name": "Hand", "transform": {"position": [0, 7, 0]}}]}]})";
        const Ref<SceneObject> object = ParseTemplate(json, FindClip)->root()->Clone();
        hand = object->transform()->Find("Arm/Hand");
        return object->GetComponent<T>();
    }

    float HandAfter(int frames) {
        RunFrames(frames);
        return hand->localPosition().x;
    }

    Ref<Transform> hand;
};

TEST_F(ClipTest, ClipPlaysByNameToItsEndAndLeavesOtherChannels) {
    const auto animation = Make<ClipAnimation>(R"({"$type": "ClipAnimation", "clips": ["Loop", "Open"]})");
    EXPECT_EQ(HandAfter(1), 0);
    EXPECT_FALSE(animation->Play("Close"));
    EXPECT_EQ(animation->FindState("Open")->length(), 1);

    animation->FindState("Open")->time = 0.25f;
    EXPECT_TRUE(animation->Play("Open"));
    EXPECT_EQ(HandAfter(1), 2);
    RunFrames(5);
    EXPECT_EQ(hand->localPosition(), float3(4, 7, 0));
    EXPECT_FALSE(animation->isPlaying());

    animation->Play("Loop");
    // Five steps reach 1.25 seconds, which the loop wraps to 0.25, hence 1.
    EXPECT_EQ(HandAfter(5), 1);
    animation->Stop();
    EXPECT_EQ(HandAfter(1), 1);
}

TEST_F(ClipTest, AnimatorFreezesResumesAndHoldsItsLastPose) {
    const auto animator = Make<Animator>(R"({"$type": "Animator", "controller": {"$type": "AnimatorController",
        "states": [{"name": "Idle", "clip": "Loop"}, {"name": "Hit", "clip": "Once"}]}})");
    EXPECT_EQ(HandAfter(5), 1);

    animator->Play("Hit", 0.5f);
    // Advancing by 0 applies the pose at 0.5, x = 2, before disabling stops further updates.
    animator->Advance(0);
    animator->SetEnabled(false);
    EXPECT_EQ(HandAfter(3), 2);

    animator->SetEnabled(true);
    animator->speed = 0.5f;
    // At half speed a frame lasts 0.125 seconds: 0.5 + 2 * 0.125 = 0.75, hence 3.
    EXPECT_EQ(HandAfter(2), 3);
    EXPECT_EQ(HandAfter(9), 4);

    hand->sceneObject()->Destroy();
    RunFrames(2);
    animator->sceneObject()->Destroy();
    RunFrames(2);
}

TEST_F(ClipTest, UnknownPropertyFailsTheLoad) {
    EXPECT_THROW(FindClip("Bad"), FormatError);
}

} // namespace
} // namespace orrin::test
