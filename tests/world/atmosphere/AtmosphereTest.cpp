/*
 * Plays groups of actors that pass between named states, and checks where an actor stands after a
 * counted number of frames. Parse wraps the JSON of one actor into a group, and Play creates the
 * player from it and returns the actor's transform, the first child of the group's root. The
 * player is kept in group, through which the tests pause it or ask for a state. The counts rest on
 * 16 frames to the second: k_Bird rests for 16 frames and flies for 32.
 */
#include <set>

#include "engine/nav/NavigationBaker.h"
#include "engine/scene/types/Describe.h"
#include "fx/effects/EffectsTest.h"
#include "render/models/ModelObject.h"
#include "support/Ground.h"
#include "world/GameWorldManager.h"
#include "world/atmosphere/AtmospherePlayer.h"
#include "world/atmosphere/AtmospherePlayerData.h"
#include "world/atmosphere/AtmospherePlayerMono.h"
#include "world/culling/FrustumCulling.h"
#include "world/navigation/NavgationSurface.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;

/// Rests for a second at the origin, flies up and along x for two, and stays there.
constexpr const char* k_Bird = R"({
    "states": [
        {"name": "Nest", "isDefault": true, "lifeTimeMin": 1, "lifeTimeMax": 1, "nextStateTranslations": [0]},
        {"name": "Perch", "position": [4, 4, 0], "rotation": [0, 180, 0], "dontExitOnTimeEnd": true,
         "nextStateTranslations": [1]},
        {"name": "Gone", "hideObject": true, "position": [10, 0, 10], "enterStateUsePath": true}],
    "translations": [
        {"srcStateIndex": 0, "dstStateIndex": 1, "type": "Linear", "timeLength": 2, "moveDirIgnore": [0, 1, 0]},
        {"srcStateIndex": 1, "dstStateIndex": 0, "type": "Curve", "timeLength": 1, "moveCurve": {"totalPoints": [
            {"position": [4, 8, 0]}, {"lengthStep": 1000, "position": [0, 8, 0]}]}}],
    "findPathMoveSpeed": 2})";

class Atmosphere : public EffectsTest {
protected:
    static std::string GroupOf(const std::string& actor) {
        return R"({"$type": "AtmospherePlayerData", "objects": [)" + actor + "]}";
    }

    static AssetRef<AtmospherePlayerData> Parse(const std::string& actor) {
        return ReadAsset(JsonDocument(GroupOf(actor)).root(), {.isStrict = true}).As<AtmospherePlayerData>();
    }

    // Data that is already loaded gives the root its child at once. A group created by key has
    // none until its data arrives, so this helper does not suit it.
    Ref<Transform> Play(const AssetRef<AtmospherePlayerData>& data) {
        group = AtmospherePlayer::Create(nullptr, data);
        return group->Root->transform->GetChild(0);
    }

    std::shared_ptr<AtmospherePlayer> group;
};

TEST_F(Atmosphere, ActorWaitsItsLifeTimeTravelsAndStays) {
    const Ref<Transform> bird = Play(Parse(k_Bird));
    RunFrames(16);
    EXPECT_EQ(bird->localPosition(), float3(0));
    RunFrames(16);
    EXPECT_THAT(bird->localPosition(), IsNear({2, 2, 0}));
    // The flight climbs as steeply as it goes along x, but moveDirIgnore takes y out of the facing
    // direction, so the bird looks level along x.
    EXPECT_THAT(bird->forward(), IsNear({1, 0, 0}));

    // Neither the paused second nor the inactive one counts: the bird is still halfway, at {2, 2,
    // 0}, after both.
    group->Pause();
    RunFrames(16);
    group->Continue();
    group->SetActive(false);
    RunFrames(16);
    EXPECT_THAT(bird->localPosition(), IsNear({2, 2, 0}));
    group->SetActive(true);
    // Four seconds are far more than the one left of the flight. The bird ends exactly on the
    // position of its state, takes that state's turn of 180 degrees, and stays because of
    // dontExitOnTimeEnd.
    RunFrames(64);
    EXPECT_EQ(bird->localPosition(), float3(4, 4, 0));
    EXPECT_THAT(bird->forward(), IsNear({0, 0, -1}));
}

TEST_F(Atmosphere, GroupWithARadiusMovesOnlyWhileInView) {
    FrustumCulling& culling = GameWorldManager::FrustumCulling();
    const Ref<Camera> camera = AddCameraAbove({500, 20, 0});
    culling.Init(camera);
    const auto data = Parse(k_Bird);
    data->radius = 5;
    const Ref<Transform> bird = Play(data);
    // Runs a full culling pass after moving the camera, then two seconds. In view these cover the
    // one second of rest and half of the flight, which gives {2, 2, 0}; out of view even the rest
    // does not advance.
    const auto watchFrom = [&](float x) {
        camera->transform()->SetPosition({x, 20, 0});
        culling.RefreshCullingParams();
        culling.OnUpdate();
        culling.OnLateUpdate();
        RunFrames(32);
        return bird->localPosition();
    };
    EXPECT_THAT(watchFrom(500), IsNear({0, 0, 0}));
    EXPECT_THAT(watchFrom(0), IsNear({2, 2, 0}));
    EXPECT_THAT(watchFrom(500), IsNear({2, 2, 0}));
}

TEST_F(Atmosphere, TimedRequestWaitsForTheTranslationButAnInstantOneReplacesIt) {
    const Ref<Transform> bird = Play(Parse(k_Bird));
    group->Pause();
    // A request plays although the group was paused, and does not wait for the rest in Nest to
    // end. After 16 frames the flight is halfway.
    group->ChangeState("Perch");
    RunFrames(16);
    group->ChangeState("Nest");
    // The first 16 frames finish the flight to Perch, and the other 8 are half of the one-second
    // curve back, between {4, 8, 0} and {0, 8, 0}.
    RunFrames(16 + 8);
    EXPECT_THAT(bird->localPosition(), IsNear({2, 8, 0}));

    // An unknown name changes nothing. No translation leads to Gone and this test bakes no ground
    // to walk on, so the actor is put there at once, in the middle of its curve, and hideObject
    // switches it off.
    group->ChangeState("Unknown");
    group->ChangeState("Gone");
    RunFrames(16);
    EXPECT_EQ(bird->localPosition(), float3(10, 0, 10));
    EXPECT_FALSE(bird->sceneObject()->activeSelf());
}

TEST_F(Atmosphere, ActorWalksAFoundPathAtItsSpeed) {
    const BakedNavigation baked = BakeNavigation(GroundSquare(20));
    const AssetRef<NavgationData> ground = MakeAsset<NavgationData>();
    ground->SetData(baked.bounds.min(), baked.bounds.max(), MakeAsset<TextAsset>(baked.bytes));
    SceneObject::Create()->AddComponent<NavgationSurface>()->SetData(ground);
    const Ref<Transform> walker = Play(Parse(k_Bird));
    // The path starts where the actor stands, not at the position of its state. From x = 6 to x =
    // 10 at speed 2 takes 32 frames: 16 bring it to 8, and the 20 after that leave four to spare.
    // It is hidden on arrival, not when it sets out.
    walker->SetPosition({6, 0, 10});

    group->ChangeState("Gone");
    RunFrames(16);
    EXPECT_NEAR(walker->position().x, 8, 0.1f);
    EXPECT_GT(walker->forward().x, 0.95f);
    EXPECT_TRUE(walker->sceneObject()->activeSelf());
    RunFrames(20);
    EXPECT_FALSE(walker->sceneObject()->activeSelf());
}

TEST_F(Atmosphere, StatesOfOneNameAndDefaultStatesAreAllPicked) {
    AtmosphereObjectData data{.states = {{"A"}, {"B", true}, {"A"}, {""}}};
    // Each draw may give a different one of the matching states, so many are made. The set drops
    // repeats and sorts, which lets ElementsAre compare the exact choice; no match gives -1.
    const auto picks = [&](std::string_view name) {
        std::set<int32_t> picked;
        for (int i = 0; i < 200; ++i) {
            picked.insert(data.GetStateIndex(name));
        }
        return picked;
    };
    EXPECT_THAT(picks("A"), ElementsAre(0, 2));
    EXPECT_THAT(picks(""), ElementsAre(1, 3));
    EXPECT_THAT(picks("C"), ElementsAre(-1));
}

TEST_F(Atmosphere, IndicesOutsideTheArraysStartNothingOrWarn) {
    // Translations 7 and -1 do not exist, so the default state starts nothing and logs nothing.
    // Translation 0 exists but leads to state 9, past the last state 2, and that gives the single
    // warning.
    const Ref<Transform> actor = Play(Parse(R"({
        "states": [{"isDefault": true, "name": "Stuck", "nextStateTranslations": [7, -1]},
                   {"name": "Lost", "nextStateTranslations": [0]}, {"name": "Home", "position": [3, 0, 0]}],
        "translations": [{"srcStateIndex": 1, "dstStateIndex": 9, "type": "Linear", "timeLength": 1},
                         {"srcStateIndex": 9, "dstStateIndex": 2, "type": "Linear", "timeLength": 1}]})"));
    RunFrames(4);
    group->ChangeState("Lost");
    RunFrames(4);
    EXPECT_THAT(console.TakeWarnings(), ElementsAre(testing::HasSubstr("氛围动画异常：3 9 ")));
    // No frame is run after this call: with no usable translation from Lost to Home, the actor is
    // placed within the call itself.
    group->ChangeState("Home");
    EXPECT_EQ(actor->localPosition(), float3(3, 0, 0));
}

TEST_F(Atmosphere, ReleaseTakesTheModelAndTheEffectAlongLoadedOrNot) {
    Start(R"({"id": 1, "objInfo": {"aasKey": "Spark"}})");
    Publish("Duck.template.json", "{}");
    // Answers for every key, so modelId 5 finds the Duck model.
    SchemaBridge_UKey<ScpModel>::Instance().Init([](uint32_t key, ScpModel& model) {
        model = {.KEY = key, .Type = 1, .AssetName = "Duck", .Scale = 1};
        return true;
    });
    const auto data = Parse(R"({"modelId": 5, "states": [{"isDefault": true, "bindEffectId": 1}]})");
    // Released with no frame in between, before its loads can have been shown. An effect that
    // turned up later would still be there when the loop expects none.
    AtmospherePlayer::Create(nullptr, data)->Release();

    for (int round = 0; round < 2; ++round) {
        // Added disabled, so that playerData is in place before the component is enabled and
        // starts to play.
        const auto ducks = SceneObject::Create()->AddComponent<AtmospherePlayerMono>(false);
        ducks->playerData = data;
        ducks->SetEnabled(true);
        ASSERT_TRUE(RunUntil([] { return !Shown().empty(); }));
        EXPECT_EQ(ducks->transform()->GetChild(0)->childCount(), 1);
        ducks->sceneObject()->DestroyImmediately();
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(Atmosphere, GroupLoadsByKeyInTheStateAskedForMeanwhileAndServesAsAnEffect) {
    Publish("Birds.json", GroupOf(k_Bird));
    group = AtmospherePlayer::Create(nullptr, "Birds");
    // The request comes before the data does and is remembered: the actor appears in Perch
    // directly, without the default state or the flight.
    group->ChangeState("Perch");
    ASSERT_TRUE(RunUntil([&] { return group->Root->transform->childCount() > 0; }));
    EXPECT_EQ(group->Root->transform->GetChild(0)->localPosition(), float3(4, 4, 0));

    // The same asset now plays through the effect system. The long lifeTime keeps the effect from
    // ending by itself, so its disappearance is the work of Release, which takes effect without
    // another frame.
    Start(R"({"id": 1, "lifeTime": 1000, "objInfo": {"type": "Atmosphere", "aasKey": "Birds"}})");
    EffectHandle birds = Bind(1);
    ASSERT_TRUE(RunUntil([] { return !Shown().empty(); }));
    EXPECT_EQ(Shown()[0]->childCount(), 1);
    birds.Release(true);
    EXPECT_TRUE(Shown().empty());
}

} // namespace
} // namespace orrin::test
