/*
 * Spawns hordes of zombies and follows them as they run, arrive, are killed and return to their
 * pool. Most tests build a ZombieManager with spawners below it and advance it through Drive,
 * frame by frame; the last two turn it into a template and let a Director play it as a timeline
 * clip. Positions are read from the models that hang below the horde and are taken relative to its
 * origin. Speed and interval ranges with equal ends keep the expected places computable.
 */
#include "engine/anim/timeline/Director.h"
#include "engine/base/time/Clock.h"
#include "render/StaticShaderID.h"
#include "sim/crowd/ORCAScene.h"
#include "sim/hordes/ZombieCreaterTrack.h"
#include "sim/hordes/ZombieManager.h"
#include "sim/hordes/ZombieObject.h"
#include "support/BakedSoldier.h"
#include "support/FrameworkTest.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A horde away from the origin, at 16 frames to the second. Its zombies ignore each other and run 4 units a second.
class Hordes : public FrameworkTest {
protected:
    static constexpr float3 k_Origin{100, 0, 50};

    Hordes() {
        // A sixteenth is exact in binary, so frame times add up without rounding: 8 frames are
        // exactly 0.5 seconds.
        Clock::SetFixedStep(1.0f / 16);
        stage->transform()->SetPosition(k_Origin);
        horde = SceneObject::Create("Horde", stage->transform())->AddComponent<ZombieManager>();
    }

    ZombieCreater::Data Kind(int32_t count) const { return {.model = model, .SpeedRange = float2(4), .count = count}; }

    Ref<ZombieCreater> AddSpawner(std::vector<ZombieCreater::Data> kinds) const {
        const auto spawner = SceneObject::Create("Spawner", horde->transform())->AddComponent<ZombieCreater>();
        spawner->dataList = std::move(kinds);
        spawner->interval = float2(2);
        spawner->targetDis = 9;
        spawner->schema = {.weight = 1, .radius = 0.1f, .timeHorizon = 1};
        return spawner;
    }

    /// As a clip would.
    void Drive(int frames) const {
        for (int i = 0; i < frames; ++i) {
            horde->OnUpdate(1.0f / 16);
            RunFrames();
        }
    }

    /// The models, in the order of their spawning.
    std::vector<Ref<Transform>> Zombies() const {
        std::vector<Ref<Transform>> zombies;
        for (int i = 0; i < horde->transform()->childCount(); ++i) {
            // Models and spawners are both children of the horde and are told apart by name alone,
            // so AddSpawner has to keep this name.
            if (const Ref<Transform> child = horde->transform()->GetChild(i); child->name() != "Spawner") {
                zombies.push_back(child);
            }
        }
        return zombies;
    }

    float3 PlaceOf(int zombie) const { return At(Zombies(), zombie)->position() - k_Origin; }

    /// Makes the horde a template, and plays a clip of it from the first second on.
    Ref<Director> Play(double duration) const {
        const auto clip = MakeAsset<ZombieCreaterClip>();
        // Turning the horde into a template takes it off the stage. A test that wants the clone
        // which the clip makes has to look it up and set `horde` again.
        clip->param.zombiePrefab = MakeAsset<SceneTemplate>(horde->sceneObject());
        const auto track = MakeAsset<ZombieCreaterTrack>();
        track->clips = {{1, duration, clip}};
        const auto director = stage->AddComponent<Director>();
        director->timeline = MakeAsset<Timeline>();
        director->timeline->tracks = {track};
        director->Play();
        return director;
    }

    const AssetRef<GPUSkinningMeshRenderAsset> model = LoadSoldier();
    const Ref<SceneObject> stage = SceneObject::Create("Stage");
    Ref<ZombieManager> horde;
};

TEST_F(Hordes, ZombiesSpawnLateOnALineAndRunFromThere) {
    auto faster = Kind(1);
    faster.SpeedRange = float2(8);
    auto never = Kind(-2);
    never.model = nullptr;
    const auto spawner = AddSpawner({Kind(2), never, Kind(0), faster});
    spawner->delayTime = 0.5f;
    spawner->Scale = 2;
    // The delay of 0.5 uses up these 8 frames. The zombies then stand 1, 2 and 3 off the middle on
    // alternate sides, numbered across the kinds, and run for 4 frames: 4 * 4 / 16 = 1 at speed 4,
    // and 2 at speed 8.
    Drive(8);
    EXPECT_THAT(Zombies(), ElementsAre());
    Drive(4);
    ASSERT_EQ(Zombies().size(), 3U);
    EXPECT_TRUE(spawner->dataList.empty());
    EXPECT_EQ(Zombies()[0]->localScale(), float3(2));
    EXPECT_THAT((std::array{PlaceOf(0).x, PlaceOf(1).x, PlaceOf(2).x}), ElementsAre(-1, 2, -3));
    EXPECT_NEAR(PlaceOf(0).z + PlaceOf(1).z + PlaceOf(2).z, 1 + 1 + 2, 0.01);
}

TEST_F(Hordes, ACorpseIsThrownBackAndDoesNotFollowTheHeirOfItsSlot) {
    auto mortal = Kind(1);
    mortal.isDie = true;
    mortal.DieDelay = 1;
    AddSpawner({mortal})->killData = {float2(4), float2(1), float2(2)};
    Drive(1 + 33 + 5);
    EXPECT_EQ(horde->ORCAScene()->AgentCount(), 0);
    // Caught halfway through the throw, 1 above the ground. The corpse flies back by 2, from about
    // z = 8 to the 6 checked below.
    EXPECT_THAT(PlaceOf(0), IsNear({-1, 1, 7}, 0.3f));

    // The dead zombie's crowd slot is free again and one of these 40 may get it. The corpse's
    // place must then come from its throw alone, not from the new agent.
    AddSpawner({Kind(40)});
    Drive(16);
    EXPECT_THAT(PlaceOf(0), IsNear({-1, 0, 6}, 0.3f));
    EXPECT_GT(PlaceOf(40).z, 3);
    EXPECT_TRUE(Zombies()[0]->sceneObject()->activeSelf());
    Drive(20);
    EXPECT_FALSE(Zombies()[0]->sceneObject()->activeSelf());
}

TEST_F(Hordes, AThrowOfNoDistanceMovesNothing) {
    AddSpawner({Kind(1)})->killData.speed = float2(3);
    Drive(5);
    const float3 place = PlaceOf(0);
    horde->Kill();
    Drive(20);
    // Exact equality also rules out NaN, which equals nothing.
    EXPECT_EQ(PlaceOf(0), place);
    EXPECT_FALSE(Zombies()[0]->sceneObject()->activeSelf());
}

TEST_F(Hordes, AZombieShowsItsTintAndClipAndSidestepsUnlessItWasPaused) {
    auto green = Kind(1);
    green.Color = 2;
    const auto spawner = AddSpawner({});
    const auto create = [&](float targetDis) {
        return ZombieObject::Create(horde, 0, spawner->transform(), green, spawner->schema, k_Origin, targetDis, 1, {},
                                    nullptr);
    };
    const auto shows = [&](ZombieObject& zombie, int clip) {
        float frame = 0;
        zombie.materialPropSet().GetFloat(StaticShaderID::ID_FrameProperty, frame);
        const GPUSkinningClip& range = model->Clips[clip];
        return frame >= range.frameStart && frame < range.frameStart + range.totalFrames;
    };
    const auto stuck = create(9);
    float4 tint{};
    stuck->materialPropSet().GetVector(StaticShaderID::ID_AdjustColor, tint);
    EXPECT_NEAR(tint.y, 0.45, 0.01);
    // Nothing steps the crowd here, so the zombie stays on one spot. After the pause two updates
    // leave its target alone, and the third shifts it by 20 to one side or the other.
    stuck->OnPause();
    stuck->Update(0.1f);
    stuck->Update(0.1f);
    EXPECT_EQ(stuck->targetPos().x, k_Origin.x);
    stuck->Update(0.1f);
    EXPECT_EQ(std::abs(stuck->targetPos().x - k_Origin.x), 20);
    EXPECT_TRUE(shows(*stuck, 1));
    stuck->Kill();
    EXPECT_TRUE(shows(*stuck, 3));
    stuck->Release();

    spawner->transform()->SetRotation(AngleAxis(90, k_Up));
    // Turned by 90 degrees, it heads for a place 30 away along x. Its z already matches the
    // target's, so the first update counts as arriving and shows clip 2.
    const auto farAlongX = create(30);
    farAlongX->Update(0.1f);
    EXPECT_TRUE(shows(*farAlongX, 2)) << "only z counts for arriving";
    farAlongX->Release();
}

TEST_F(Hordes, BadSpawnersLogAnErrorAndMakeNothing) {
    SceneObject::Create("Orphan")->AddComponent<ZombieCreater>();
    auto shapeless = Kind(1);
    shapeless.model = nullptr;
    auto hollow = Kind(1);
    hollow.model = MakeAsset<GPUSkinningMeshRenderAsset>();
    // Each bad kind is passed over by itself: the third still spawns, and the other two leave no
    // agent behind.
    AddSpawner({shapeless, hollow, Kind(1)});
    Drive(3);
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre(HasSubstr("no ZombieManager"), HasSubstr("no model"), HasSubstr("no model")));
    EXPECT_EQ(Zombies().size(), 1U);
    EXPECT_EQ(horde->ORCAScene()->AgentCount(), 1);
}

TEST_F(Hordes, AClipClonesKillsAndOutlivesItsHordeOnce) {
    AddSpawner({Kind(3)})->effectPrefab = ParseTemplate(R"({"name": "Smoke"})");
    const auto director = Play(5);
    RunFrames(8);
    EXPECT_EQ(stage->transform()->childCount(), 0);
    // 8 + 36 frames make 2.75 seconds, within a clip that runs from 1 to 6. The 8 frames further
    // down lead to 3.25, and the kill falls in between.
    RunFrames(36);
    horde = stage->GetComponentBelow<ZombieManager>();
    const std::vector<Ref<Transform>> zombies = Zombies();
    ASSERT_EQ(zombies.size(), 3U);
    EXPECT_FALSE(horde->isKill());
    RunFrames(8);
    EXPECT_TRUE(horde->isKill());
    EXPECT_EQ(zombies[0]->childCount() + zombies[1]->childCount() + zombies[2]->childCount(), 1);

    // Going back into the clip must not clone a second horde. The first is gone 48 frames later,
    // and its zombies are back in the pool without the smoke that one of them carried.
    director->SetTime(1.5);
    RunFrames(48);
    EXPECT_EQ(stage->transform()->childCount(), 0);
    for (const Ref<Transform> pooled : zombies) {
        EXPECT_TRUE(pooled && pooled->childCount() == 0);
    }
    director->Pause();
    director->Play();
    RunFrames(2);
    EXPECT_EQ(stage->transform()->childCount(), 0);
}

TEST_F(Hordes, AShortClipKillsAtOnceAndItsHordeGoesWithTheCutScene) {
    AddSpawner({Kind(2)});
    Play(2);
    RunFrames(20);
    horde = stage->GetComponentBelow<ZombieManager>();
    EXPECT_TRUE(horde->isKill());
    // The clip ended at second 3, but its killed horde is still there at 5.25 and goes only with
    // the stage.
    RunFrames(64);
    const Ref<Transform> zombie = At(Zombies(), 1);
    stage->DestroyImmediately();
    EXPECT_TRUE(zombie) << "it is back in its pool";
}

} // namespace
} // namespace orrin::test
