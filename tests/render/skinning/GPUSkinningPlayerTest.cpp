/*
 * Checks how a skinning player turns a clip and a time into a frame number, a shadow strength,
 * bind point transforms and event calls. The fixture builds one asset in memory, creates a render
 * object from it and takes the player from that object. Tests then drive the player by posing it
 * or by playing and updating it, and read the results from the object's property block, its bind
 * points and the recorded events. The last test goes through a preview object instead, whose
 * frames advance with the running engine.
 */
#include "render/skinning/GPUSkinningPlayer.h"

#include "engine/gfx/renderers/MeshRenderer.h"
#include "render/StaticShaderID.h"
#include "render/meshes/MeshRenderObject.h"
#include "render/previews/GPUSkinningMeshObjectPreview.h"
#include "render/skinning/GPUSkinningMeshRenderAsset.h"
#include "support/ConsoleCapture.h"
#include "support/FrameworkTest.h"

namespace orrin::test {
namespace {

using namespace StaticShaderID;
using testing::ElementsAre;

/// "swing" has 31 frames from 100 on in one second; its bind point's x is the frame.
class SkinningPlayer : public FrameworkTest, public IAnimatioEventCallBack {
protected:
    SkinningPlayer() {
        // The hand is hidden in a window that starts at frame 20, so frame 12 shows it and frame
        // 25 does not.
        BindPointGroup hand{{true, 20, 30}};
        for (float frame = 0; frame <= 30; ++frame) {
            hand.transformArray.push_back({.position = {frame, 0, 0}});
        }
        asset->BindPoints = {"P_Hand"};
        asset->datas.push_back({"Knight", asset->BindPoints});
        asset->Clips = {{"still", 0, false, 1, 7},
                        {"swing", 1, false, 31, 100, {hand}, {{0, 1}, {10, 2}}, {true, 5, 9}}};
        Spawn();
    }

    // A second call replaces both pointers, which is how a test plays the part of the player's
    // next user.
    void Spawn() {
        object = std::dynamic_pointer_cast<MeshRenderObjectBase>(asset->CreateRenderObject(nullptr, 0, true));
        player = std::dynamic_pointer_cast<GPUSkinningPlayer>(object->animPlayer());
        player->BindAnimEventCallBack(this);
    }

    void OnAnimEvent(int32_t flag) override {
        events.push_back(flag);
        onEvent();
    }

    float Override(PropertyId id) const { return object->materialPropSet().PropertyBlock->GetFloat(id); }
    // The time is a fraction of the clip's 30 steps. The added half aims at the middle of a frame,
    // so rounding can't yield its neighbour: frame 12 becomes 12.5 / 30.
    void ShowFrame(float frame) { player->SetPose("swing", (frame + 0.5F) / 30); }

    AssetRef<GPUSkinningMeshRenderAsset> asset = MakeAsset<GPUSkinningMeshRenderAsset>();
    std::shared_ptr<MeshRenderObjectBase> object;
    std::shared_ptr<GPUSkinningPlayer> player;
    std::vector<int32_t> events;
    // Does nothing by default, but is never empty, since calling an empty std::function throws.
    std::function<void()> onEvent = [] {};
};

TEST_F(SkinningPlayer, AClipThatTheFigureLacksIsNamedInAWarningOnce) {
    ConsoleCapture console;
    asset->SetName("Knight");
    player->Play("swign", 0, false);
    player->SetPose("swign", 0);
    player->Play("swing", 0, false);
    EXPECT_THAT(console.TakeWarnings(), ElementsAre(R"(Knight has no clip "swign"; its clips are "still", "swing")"));
    EXPECT_TRUE(player->isPlaying());
}

// An update shows the current time first and then advances it. A looping clip that runs past its
// end restarts at 0 and drops the excess: 1.0 shows 130, then 1.5 becomes 0 and shows 100, not
// 115.
TEST_F(SkinningPlayer, ShowsTheFrameOfTheTimeBeforeEachUpdate) {
    EXPECT_EQ(Override(ID_FrameProperty), 7);
    EXPECT_FALSE(player->isPlaying());
    const struct {
        float start, speed;
        bool loops;
        std::vector<float> frames;
    } cases[] = {
        {0, 1, false, {100, 115, 130, 130, 130}},
        {0, 1, true, {100, 115, 130, 100, 115}},
        {0.5, 2, true, {115, 100, 130}},
        {3, 1, false, {130}},
        {3, 1, true, {100}},
    };
    for (const auto& each : cases) {
        player->SetSpeed(each.speed);
        player->Play("swing", each.start, each.loops);
        for (const float frame : each.frames) {
            player->AnimUpdate(0.5);
            EXPECT_FLOAT_EQ(Override(ID_FrameProperty), frame);
        }
    }
    // Here the excess counts: 2.5 seconds into a one-second loop is 0.5, which is frame 15.
    player->SetPoseWithTime("swing", 2.5, true);
    EXPECT_EQ(player->frameProperty, 115);
    player->SetPoseWithTime("still", 0, true);
    EXPECT_EQ(player->frameProperty, 7);
    player->Play("unknown", 0, true);
    EXPECT_FALSE(player->isPlaying());
}

// Posing at frame 5 has already passed the event at frame 0, so 1 fires, and frame 10 brings 2.
// Stepping back from 28 to 2 starts a new pass, so 1 fires again. The strength is 0 from frame 5
// through 9, both included.
TEST_F(SkinningPlayer, EventsFireOnceForEachPassAndTheShadowFollowsItsWindow) {
    for (const auto& [frame, strength] : {std::pair(5, 0), {8, 0}, {9, 0}, {10, 1}, {12, 1}, {28, 1}, {2, 1}}) {
        ShowFrame(frame);
        EXPECT_EQ(Override(ID_ShadowStrength), strength);
    }
    EXPECT_THAT(events, ElementsAre(1, 2, 1));
}

TEST_F(SkinningPlayer, MovesAndHidesTheBindPointsThatExist) {
    const Ref<Transform> hand = object->GetBindPointTransform("P_Hand");
    ShowFrame(12);
    ShowFrame(25);
    // While hidden, the point keeps the position of the last frame that showed it.
    EXPECT_EQ(hand->localPosition().x, 12);
    EXPECT_FALSE(hand->sceneObject()->activeSelf());
    player->Play("swing", -1, false);
    EXPECT_EQ(hand->localPosition().x, 0);
    EXPECT_TRUE(hand->sceneObject()->activeSelf());
}

// Frame 12 is past both events, but the first one's handler selects an unknown clip, so 2 must not
// follow.
TEST_F(SkinningPlayer, AnEventThatDeselectsTheClipIsItsLast) {
    onEvent = [&] { player->Play("unknown", 0, false); };
    ShowFrame(12);
    EXPECT_THAT(events, ElementsAre(1));
}

TEST_F(SkinningPlayer, AnEventMayReleaseItAndItsNextUserStartsAfresh) {
    player->SetSpeed(4);
    ShowFrame(6);
    ShowFrame(8);
    onEvent = [&] { object->Release(); };
    // Going back from 8 to 7 is a new pass, so event 1 fires and the object is released in the
    // middle of the player's own call.
    ShowFrame(7);
    EXPECT_THAT(events, ElementsAre(1, 1));
    EXPECT_FALSE(object->materialPropSet().HasPropertices);

    onEvent = [] {};
    const auto former = player;
    Spawn();
    EXPECT_EQ(player, former);
    player->Play("swing", 0.2, false);
    EXPECT_TRUE(object->materialPropSet().PropertyBlock->Has(ID_ShadowStrength));
    // 0.2 + 0.1 holds at speed 1 only; the former user's speed of 4 would give 0.6.
    EXPECT_FLOAT_EQ(player->GetNormlizeTime(0.1), 0.3);
    EXPECT_FALSE(GPUSkinningPlayer::Create(MakeAsset<GPUSkinningMeshRenderAsset>())->isPlaying());
}

TEST_F(SkinningPlayer, APreviewPlaysUntilItIsPosed) {
    const auto preview =
        MeshRenderObjectPreview::CreatePreviewObject(nullptr, asset, "Knight", 0).As<GPUSkinningMeshObjectPreview>();
    const auto shown = [&] {
        return preview->GetComponent<MeshRenderer>()->propertyBlock().GetFloat(ID_FrameProperty);
    };
    preview->SetAnimPose("swing", 0.5);
    RunFrames(3);
    EXPECT_EQ(shown(), 115);
    EXPECT_EQ(preview->GetBindPointTransform(0)->localPosition().x, 15);
    preview->Reactive();
    RunFrames(2);
    for (int i = 0; i < 3; ++i) {
        const float before = shown();
        RunFrames();
        EXPECT_GT(shown(), before);
    }
    // Held here so that the player can still be asked after its preview is destroyed.
    const auto own = preview->AnimPlayer();
    preview->sceneObject()->DestroyImmediately();
    EXPECT_FALSE(own->Readly());
}

} // namespace
} // namespace orrin::test
