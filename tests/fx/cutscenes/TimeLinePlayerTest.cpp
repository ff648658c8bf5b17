/*
 * Plays a two-second cutscene cloned from JSON and checks what its markers, its end and its camera
 * do. The fixture fixes the clock step at 0.25 s and subscribes itself to two guide events, so
 * what the markers send reaches a test as strings in `events`. Tests get a player from Make, call
 * Play and advance time with RunFrames. The camera tests watch one shared virtual camera, which
 * the sync components take over and hand back.
 */
#include "fx/cutscenes/TimeLinePlayer.h"

#include "core/events/EventManager.h"
#include "engine/base/time/Clock.h"
#include "fx/cutscenes/MainCameraPositionSync.h"
#include "support/FrameworkTest.h"
#include "support/Ground.h"
#include "world/camera/CameraManager.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using SharedCamera = MainCameraPositionSync::MainCameraPositionSyncVirtualCamera;

class GuideCutscene : public FrameworkTest, public IEventSink {
protected:
    GuideCutscene() {
        Clock::SetFixedStep(0.25f);
        EventExtention::SubscribeEvents(
            this, {StaticEventID::OnGuideTimelineMarkTrigger, StaticEventID::DoGuideTimelineFade});
        RunFrames();
    }

    /// Two seconds long, with these markers, and a camera that blends in over one second and out over a half.
    static Ref<TimeLinePlayer> Make(const std::vector<std::string>& markers = {}) {
        std::string list;
        // Each entry is a run of bare JSON fields without braces. A marker that leaves out
        // needPause does pause the player, so tests write false where playback has to go on.
        for (const std::string& marker : markers) {
            list += (list.empty() ? "" : ",") + (R"({"$type": "CustomMarker", )" + marker + "}");
        }
        return ParseTemplate(R"({"components": [{"$type": "TimeLinePlayer"},
            {"$type": "Director", "timeline": {"$type": "Timeline", "minDuration": 2, "markers": [)" +
                             list + R"(]}}],
            "children": [{"name": "Lens", "transform": {"position": [1, 2, 3]}, "components": [
                {"$type": "Camera", "fieldOfView": 30},
                {"$type": "MainCameraPositionSync", "EnterTime": 1, "LeaveTime": 0.5}]}]})")
            ->root()
            ->Clone()
            ->GetComponent<TimeLinePlayer>();
    }

    bool OnEvent(uint32_t id, EventContextBase* context) override {
        // The id decides which payload type the context is read as. The other branch takes every
        // remaining id to carry a string, so a new subscription with another payload needs its own
        // branch.
        if (id == StaticEventID::DoGuideTimelineFade) {
            const auto& fade = EventContext<Color, Color, float>::From(context);
            events.push_back(fmt::format("fade {} {} {}", fade.arg1.a, fade.arg2.a, fade.arg3));
        } else {
            events.push_back(EventContext<std::string>::From(context).arg);
        }
        return true;
    }

    std::vector<std::string> events;
};

TEST_F(GuideCutscene, MarkersInTheFrameOfAPauseJoinItOrWaitOneForEachPlay) {
    const auto player =
        Make({R"("time": 0.1, "guideGroupID": "Pass", "needPause": false)", R"("time": 0.15, "guideGroupID": "A")",
              R"("time": 0.15, "guideGroupID": "B")", R"("time": 0.15, "guideGroupID": "B")",
              R"("time": 0.2, "needPause": false, "doFade": true, "toColor": "#00000000", "duration": 3)"});
    player->Play();
    // Twenty frames are 5 s, well past the two-second end, so the missing second "B" and fade show
    // that the pause holds. The exchange then empties the list, leaving only what the two later
    // Play calls bring.
    RunFrames(20);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("Pass", "A", "B"));
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_THAT(events, ElementsAre("B", "fade 1 0 3"));
}

TEST_F(GuideCutscene, StartTimeSkipsStepsAndTheEndDestroysAndCallsBackOnce) {
    const auto player =
        Make({R"("time": 0.5, "guideGroupID": "Early")", R"("time": 1, "guideGroupID": "Due", "needPause": false)"});
    int ends = 0;
    player->detoryWhenPlayEnd = true;
    player->m_OnPlayEnd = [&] { ++ends; };
    // Starting at 1 skips the marker at 0.5, which would also have paused playback, but still
    // fires the one at exactly 1. One second remains, and six frames give it 1.5 s.
    player->SetStartTime(1);
    player->Play();
    RunFrames(6);
    EXPECT_THAT(events, ElementsAre("Due"));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player);
}

TEST_F(GuideCutscene, CameraBlendsInIsFreedByAMarkerAndLockedByPlay) {
    const Ref<Camera> main = AddCameraAbove({0, 50, 0});
    CameraManager::Instance().Create();
    const auto player = Make({R"("time": 1.25, "freeCamera": true)"});
    const Ref<SharedCamera> shared = SharedCamera::Instance();
    EXPECT_FALSE(player->GetComponentBelow<Camera>()->enabled());
    player->Play();
    std::vector<float> weights;
    for (int frame = 0; frame < 8; ++frame) {
        RunFrames();
        CameraManager::Instance().Update();
        weights.push_back(shared->weight());
    }
    // The weight climbs by 0.25 / EnterTime 1 per frame. The first frame shows time 0, so the
    // marker at 1.25 falls in the sixth, and from the seventh on the weight drops by 0.25 /
    // LeaveTime 0.5 = 0.5.
    EXPECT_THAT(weights, ElementsAre(0.25f, 0.5f, 0.75f, 1, 1, 1, 0.5f, 0));
    EXPECT_FALSE(shared->enabled());
    // Blending out does not put the main camera back: at weight 0 it still has the position and
    // field of view of "Lens".
    EXPECT_THAT(main->transform()->position(), IsNear({1, 2, 3}));
    EXPECT_FLOAT_EQ(main->fieldOfView, 30);

    player->Play();
    EXPECT_TRUE(shared->enabled());
    CameraManager::Instance().Release();
}

TEST_F(GuideCutscene, NewestSyncWinsAndHandsBackToTheOneBefore) {
    const auto first = Make()->GetComponentBelow<MainCameraPositionSync>();
    const auto second = Make()->GetComponentBelow<MainCameraPositionSync>();
    const Ref<SharedCamera> shared = SharedCamera::Instance();
    second->transform()->SetPosition({9, 9, 9});
    RunFrames();
    EXPECT_EQ(shared->realPosition(), float3(9, 9, 9));

    // With both times at zero the hand-over is immediate, so the checks below can follow without
    // running a frame.
    first->EnterTime = first->LeaveTime = 0;
    second->sceneObject()->DestroyImmediately();
    EXPECT_EQ(shared->realPosition(), float3(1, 2, 3));
    EXPECT_EQ(shared->weight(), 1);
    first->SetEnabled(false);
    EXPECT_FALSE(shared->enabled());
}

TEST_F(GuideCutscene, MissingDirectorOrCameraIsAnErrorAndNoMore) {
    const Ref<SceneObject> bare = SceneObject::Create();
    bare->AddComponent<MainCameraPositionSync>();
    bare->AddComponent<TimeLinePlayer>()->Play();
    EXPECT_THAT(console.TakeErrors(), ElementsAre(testing::HasSubstr("no Camera"), testing::HasSubstr("no Director")));
    EXPECT_FALSE(SharedCamera::InstanceOrNone());
}

} // namespace
} // namespace orrin::test
