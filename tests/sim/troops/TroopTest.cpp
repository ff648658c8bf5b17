/*
 * Tests soldiers on two levels. The first tests run a single step of the update job on plain data,
 * without scene or assets. The fixture then brings up effects, material animations and models, and
 * drives the soldier manager once a frame, so that whole troops can be watched through the
 * positions of their models. A frame lasts a sixteenth of a second, and the frame counts in the
 * tests build on that.
 */
#include "core/containers/ObjectPool.h"
#include "fx/effects/EffectsTest.h"
#include "render/materials/MaterialPropAnimManager.h"
#include "render/models/ModelRenderDataManager.h"
#include "sim/troops/TestTroop.h"
#include "sim/troops/TroopSoldier.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Advances a copy of one soldier by 0.1 seconds and returns it, so the caller's soldier stays as
// it was and can be stepped again.
TroopSoldierJobInfo Step(TroopSoldierJobInfo soldier, const std::vector<TroopJobInfo>& troops) {
    SoldierUpdateJob{0.1f, troops, {&soldier, 1}}.Execute(0);
    return soldier;
}

TEST(SoldierJob, ASoldierStopsWalksHurriesOrJumps) {
    struct Case {
        const char* name;
        bool isTroopMoving;
        float slotOffset, slotSpeed, heldSpeed, distance;
        float step, speed;
        bool isRunning;
    };
    // The troop's speed is 2.
    const Case cases[] = {{"at its slot", false, 1, 0, 5, 0.009f, 0, 0, false},
                          {"at its slot, marching", true, 1, 0, 5, 0, 0, 0, true},
                          {"arrives", false, 1, 0, 0, 0.1f, 0.1f, 2, false},
                          {"the slot's speed, no boost", false, 1, 1, 0, 2, 0.1f, 1, true},
                          {"a held speed", false, 1, 1, 4, 2, 0.4f, 4, true},
                          {"marching, the greatest boost", true, 1, 9, 0, 2, 0.48f, 2, true},
                          {"standing, without a slot speed", false, 1, 0, NAN, 2, 0.48f, 2, true},
                          {"too far", false, 1, 0, 0, 3.1f, 3.1f, 0, false},
                          {"too far from the middle slot", false, 0, 0.1f, 0, 0.04f, 0.04f, 0, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The soldier starts straight behind its slot, so whatever it covers shows as movement
        // along forward.
        const float3 start{test.slotOffset, 0, -test.distance};
        const auto soldier =
            Step({.formationMoveSpeed = test.slotSpeed,
                  .moveSpeed = test.heldSpeed,
                  .Formation = {test.slotOffset, 0, 0},
                  .Position = start},
                 {{.moveSpeed = 2, .moveSoldierAnim = SoldierAnimation::Chase, .IsMoving = test.isTroopMoving}});
        EXPECT_THAT(soldier.Position, IsNear(start + k_Forward * test.step));
        // An exact comparison also catches a held NaN that survives the step, since NaN equals
        // nothing.
        EXPECT_EQ(soldier.moveSpeed, test.speed);
        // The version goes up only when the soldier has moved.
        EXPECT_EQ(soldier.Version, test.step > 0 ? 1U : 0U);
        EXPECT_EQ(soldier.Animation == SoldierAnimation::Chase, test.isRunning);
    }
}

TEST(SoldierJob, ASoldierTurnsTheShortWayAndKeepsOnlyItsYaw) {
    struct Case {
        float from, to, angleSpeed, yaw;
    };
    // At 200 degrees a second a step turns by 20. From 350 to 40 the short way leads through 0, so
    // the yaw becomes 10. Exactly half a turn follows the sign of the difference: 90 goes up to
    // 110, 270 goes down to 250. A remainder below 20 ends on the target, and speed 0 turns at
    // once.
    for (const Case& test : {Case{350, 40, 200, 10},
                             {10, 300, 200, 350},
                             {90, 270, 200, 110},
                             {270, 90, 200, 250},
                             {0, 15, 200, 15},
                             {0, 170, 0, 170}}) {
        // The case that starts at 10 is also pitched by 30 degrees. The pitch has to be gone after
        // the step, or the forward vectors differ.
        const quaternion from = AngleAxis(test.from, k_Up) * AngleAxis(test.from == 10 ? 30 : 0, k_Right);
        const auto soldier = Step(
            {.Rotation = from},
            {{.angleSpeed = test.angleSpeed, .rotation = AngleAxis(test.to, k_Up), .SoldierUseTroopRotation = true}});
        EXPECT_THAT(soldier.Rotation * k_Forward, IsNear(AngleAxis(test.yaw, k_Up) * k_Forward)) << test.from;
    }
}

TEST(SoldierJob, TheAttackPointIsTheMirroredSlotInTheAttackersHeading) {
    std::vector<TroopJobInfo> troops{{.targetObjectId = 7, .rotation = AngleAxis(90, k_Up)},
                                     {.ObjectId = 7, .position = {10, 0, 0}}};
    const auto aiming = Step({.Formation = {1, 0, 2}}, troops);
    EXPECT_TRUE(aiming.hasAttackTarget);
    // Mirroring the depth of slot (1, 0, 2) gives (1, 0, -2). A heading of 90 degrees turns that
    // into (-2, 0, -1), and added to the target at (10, 0, 0) it gives (8, 0, -1).
    EXPECT_THAT(aiming.AttackTargetPosition, IsNear({8, 0, -1}));

    for (const int64_t nobody : {0, 8}) {
        troops[0].targetObjectId = nobody;
        // The soldier passed in still has a target from the step above, so the job must clear it,
        // not just leave it unset.
        EXPECT_FALSE(Step(aiming, troops).hasAttackTarget);
    }
}

/// Material animation 1, which hides a soldier, takes 16 frames.
class Troops : public EffectsTest {
protected:
    static constexpr uint32_t k_Spark = 1;

    // The data sets must be published before Init asks for them, and loaded before the managers
    // are created and soldiers refer to effect 1 or animation 1.
    Troops() {
        Publish("Effects.json", R"({"$type": "EffectDataSet",
            "totalBindData": [{"id": 1, "objInfo": {"aasKey": "Spark"}, "moveWithObject": true, "lifeTime": 0.5}],
            "totalFlyData": [{"id": 1, "objInfo": {"aasKey": "Spark"}, "lifeTime": 0.5}]})");
        Publish("Anims.json", R"({"$type": "MaterialAnimData", "animClips": [{"id": 1, "animTime": 1}]})");
        CustomDatas::Instance().Init({"Effects", "Anims"});
        EXPECT_TRUE(RunUntil([] { return CustomDatas::Instance().LoadDone(); }));
        EffectManager::Instance().Create();
        MaterialPropAnimManager::Instance().Create();
        ModelRenderDataManager::Instance().Create();
        manager.Create();
        // Material animations advance before the soldiers, within the same step of each frame.
        OnFrameStep(FrameStep::Tweens).Add([this] {
            MaterialPropAnimManager::Instance().Update();
            manager.BeginUpdate();
            manager.EndUpdate();
        });
    }

    // Models load over several frames, so this waits for the first one. A failed ASSERT leaves
    // only this function, and the test goes on.
    static void Muster(TestTroop& troop) {
        troop.render->SetActive(true);
        ASSERT_TRUE(RunUntil([] { return !Models().empty(); }));
    }

    /// Where the models are, also those that fade.
    static std::vector<float3> Models() {
        std::vector<float3> positions;
        for (int i = 0; i < Root()->childCount(); ++i) {
            positions.push_back(Root()->GetChild(i)->position());
        }
        return positions;
    }

    static std::vector<TroopSoldierJobInfo> Soldiers(const TestTroop& troop) {
        std::vector<TroopSoldierJobInfo> soldiers;
        troop.render->CollectSoldier(0, [&](const TroopSoldierJobInfo& soldier) { soldiers.push_back(soldier); });
        return soldiers;
    }

    // The parent of all soldier models, looked up anew on each call.
    static Ref<Transform> Root() { return Core::GetRoot("TroopSoldierRender"); }

    // Initialised before the constructor's body, so the records are in place by then. Keeping the
    // reference holds the soldier's asset for the whole test.
    const AssetRef<GPUSkinningMeshRenderAsset> asset = TestTroop::Prepare();
    TroopSoldierManager& manager = TroopSoldierManager::Instance();
};

TEST_F(Troops, SoldiersFollowTheirTroopOnFootAndGoWithIt) {
    TestTroop troop(2, 1);
    troop.soldier.ModelId = TestTroop::Giant;
    troop.scale = 0.5f;
    Muster(troop);
    EXPECT_THAT(Models(), UnorderedElementsAre(float3(1, 0, 0), float3(1, 0, -1)));
    // The giant's 3 times the troop's 0.5.
    EXPECT_EQ(Root()->GetChild(0)->localScale(), float3(1.5f));

    troop.transform->SetPosition({2, 0, 0});
    troop.render->SetOverrideMoveSpeed(4);
    troop.render->SetMoveSpeedScale(0.25f);
    RunFrames();
    // The override of 4 times the scale 0.25 replaces the troop's speed of 2 with 1. The boost of
    // 2.4 makes that 2.4 a second, of which one frame is a sixteenth.
    EXPECT_THAT(Models(), testing::Contains(IsNear({1 + 2.4f / 16, 0, 0})));
    EXPECT_EQ(Soldiers(troop)[0].Animation, SoldierAnimation::Move);
    RunFrames(32);
    EXPECT_THAT(Models(), UnorderedElementsAre(IsNear({3, 0, 0}, 0.01f), IsNear({3, 0, -1}, 0.01f)));
    EXPECT_THAT(Root()->GetChild(0)->forward(), IsNear(k_Right));

    // Moved behind the manager's back: the soldier's data does not change, so nothing writes the
    // model's position.
    Root()->GetChild(0)->SetPosition({9, 9, 9});
    RunFrames();
    EXPECT_THAT(Models(), testing::Contains(float3(9))) << "a soldier that stands is not placed again";

    troop.render->SetActive(false);
    EXPECT_THAT(Models(), ElementsAre());
}

TEST_F(Troops, SurplusAndReplacedSoldiersFadeButSurplusRowsGoAtOnce) {
    TestTroop troop(2, 3);
    Muster(troop);
    troop.rows = 1;
    troop.columns = 2;
    troop.render->SetFormation(troop);
    // A fading soldier no longer belongs to the troop, so it is missing here while its model still
    // shows.
    EXPECT_EQ(Soldiers(troop).size(), 2U);
    RunFrames(13);
    // The second row's three models went at once. The first row's third one is still fading after
    // 13 of 16 frames.
    EXPECT_EQ(Models().size(), 3U);
    RunFrames(7);
    EXPECT_EQ(Models().size(), 2U);

    troop.soldier.ModelId = TestTroop::Giant;
    troop.render->RefreshFormation();
    troop.render->SetActive(false);
    // Refreshing replaced both soldiers, and deactivating removed the new ones at once. The two
    // models left are the old ones, which fade on their own until the manager is released.
    EXPECT_EQ(Models().size(), 2U);
    manager.Release();
    EXPECT_THAT(Models(), ElementsAre());
    // The troop is destroyed after this line and still has to release its renderer.
    manager.Create();
}

TEST_F(Troops, TheLastNearerSoldierTakesASlot) {
    TestTroop troop(1, 3);
    Muster(troop);
    troop.shift.x = 1.2f;
    troop.render->RefreshFormation();
    // The slot moved to 2.2 and its own soldier stands at 1, which is 1.2 away. The one at 2 is
    // 0.2 away and the one at 3 is 0.8 away; both beat 1.2, and the later one is taken.
    EXPECT_EQ(Soldiers(troop)[0].Position.x, 3) << "though the one at 2 is nearer";

    troop.shift.x = 5;
    troop.render->RefreshFormation(0, 1);
    // Column 3 and row -1 do not exist, and such calls must change nothing. Only column 1 has been
    // refreshed, to 2 + 5 = 7, while column 0 keeps 1 + 1.2.
    troop.render->RefreshFormation(0, 3);
    troop.render->RefreshFormation(-1, 0);
    EXPECT_EQ(Soldiers(troop)[0].Formation.x, 2.2f);
    EXPECT_EQ(Soldiers(troop)[1].Formation.x, 7);
}

TEST_F(Troops, CountsAreClampedAndGapsAreFilledLater) {
    TestTroop troop(12, 12);
    troop.gaps = {0, 4};
    Muster(troop);
    RunFrames();
    // Twelve by twelve is cut to ten by ten, and two missing columns take away 20.
    EXPECT_EQ(Models().size(), 80U);

    troop.gaps = {};
    troop.render->RefreshFormation();
    EXPECT_EQ(Models().size(), 100U);
    // A soldier that fills a gap starts at its slot and does not walk there.
    EXPECT_EQ(Soldiers(troop)[4].Position, float3(5, 0, 0));

    // A negative count is treated as none, so all soldiers become surplus and fade within the 20
    // frames.
    troop.columns = -1;
    troop.render->RefreshFormation();
    RunFrames(20);
    EXPECT_THAT(Models(), ElementsAre());
}

TEST_F(Troops, SoldiersWithoutARowOrAModelDisturbNobody) {
    TestTroop troop(1, 1);
    Muster(troop);
    TestTroop ghosts(1, 2);
    ghosts.soldier.ModelId = TestTroop::Unmakeable;
    ghosts.render->SetActive(true);
    TestTroop broken(1, 1);
    broken.soldier.AnimGroup = {};
    // The pool hands out the soldier that went back last, so this is the one that the broken troop gets.
    const std::shared_ptr<TroopSoldier> next = ObjectPool<TroopSoldier>::Get();
    ObjectPool<TroopSoldier>::Recycle(next);
    EXPECT_THROW(broken.render->SetActive(true), Error);
    EXPECT_TRUE(ObjectPool<TroopSoldier>::Contains(*next)) << "a soldier that failed to start went back";
    // A third owner would mean that the failed start left the soldier registered for updates.
    EXPECT_EQ(next.use_count(), 2) << "only the pool and this test hold it, not the soldier set";

    // Its model is loaded already, so the callback runs inside the call.
    const auto stray =
        manager.CreateSoldier({troop.soldier, {}}, {.modelScale = 1, .Position = {0, 0, 7}}, -1, nullptr, nullptr);
    ghosts.transform->SetPosition({50, 0, 0});
    RunFrames();
    EXPECT_THAT(Models(), ElementsAre(float3(1, 0, 0), float3(0, 0, 7)));
    // The ghost has no model, but its data still follows the troop: a distance of 50 is jumped in
    // one frame, from 1 to 51.
    EXPECT_EQ(Soldiers(ghosts)[0].Position.x, 51);

    TroopSoldierJobInfo foreign = stray->GetJobInfo();
    // The id no longer matches, as with data for a soldier that has since been reused, so the
    // refresh must be ignored and z stays 7.
    ++foreign.instanceId;
    foreign.Position = {};
    stray->RefreshJobInfo(foreign);
    EXPECT_EQ(stray->GetJobInfo().Position.z, 7);
    // No troop holds this soldier, so no troop would remove it.
    manager.RemoveSoldier(stray, true);
}

TEST_F(Troops, AnAttackFliesOnlyAtATargetButABoundOneAlwaysPlays) {
    // Has no soldiers and is never activated, but can still be found as a target by its id.
    TestTroop enemy(0, 0);
    enemy.id = 7;
    enemy.transform->SetPosition({0, 0, 10});
    // Returns the greatest z an effect reached, or -1 if none was shown. In the data, type 1 flies
    // to the target and type 0 is bound to the soldier, who stands at z 0.
    const auto farthestEffect = [&](int32_t type, int64_t target, SoldierAnimation animation) {
        TestTroop troop(1, 1);
        troop.soldier.BattleEffectType = type;
        troop.soldier.BattleEffectID = k_Spark;
        troop.target = target;
        troop.standing = animation;
        Muster(troop);
        float farthest = -1;
        for (int frame = 0; frame < 32; ++frame) {
            RunFrames();
            for (const Ref<Transform> effect : Shown()) {
                farthest = Max(farthest, effect->position().z);
            }
        }
        troop.render->SetActive(false);
        // A second without the troop lets the half-second effects run out, so they are not counted
        // in the next call.
        RunFrames(16);
        return farthest;
    };
    // Half a second is eight frames, about 1.25 units each, so the last frame seen may fall short
    // of 10 by one such step.
    EXPECT_NEAR(farthestEffect(1, 7, SoldierAnimation::Attack), 10, 1.5);
    EXPECT_EQ(farthestEffect(1, 8, SoldierAnimation::Attack), -1);
    EXPECT_EQ(farthestEffect(0, 8, SoldierAnimation::Attack), 0);
    EXPECT_EQ(farthestEffect(0, 7, SoldierAnimation::Idle), -1);
}

TEST_F(Troops, TheFormationsEffectLastsWhileTheTroopIsActive) {
    TestTroop troop(1, 1);
    troop.banner = k_Spark;
    Muster(troop);
    // Setting the same formation again must not start a second effect, hence the single one below.
    troop.render->SetFormation(troop);
    troop.transform->SetPosition({4, 0, 0});
    // Two seconds, four times the effect's own life time, so it is the active troop that keeps it
    // going.
    RunFrames(32);
    ASSERT_EQ(Shown().size(), 1U);
    EXPECT_EQ(Shown()[0]->position(), float3(4, 0, 0));
    troop.render->SetActive(false);
    RunFrames(2);
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(Troops, WhatTheGameLetGoFirstThrowsUntilTheTroopIsReleased) {
    TestTroop troop(1, 2);
    Muster(troop);
    auto lender = std::make_unique<TestTroop>(1, 2);
    troop.render->SetFormation(*lender);
    // Takes its data from the lender and its formation from the troop, the other way round from
    // the renderer above. Its transform belongs to the troop and outlives the lender.
    const std::shared_ptr<TroopRenderObject> borrower =
        TroopRenderObject::Create(troop.transform, *lender, troop, TroopSoldierManager::k_DefaultLayer);
    borrower->SetActive(true);
    lender.reset();

    // One lost its formation, the other its data.
    for (TroopRenderObject* holder : {troop.render.get(), borrower.get()}) {
        EXPECT_THROW(holder->CollectSoldier(0, [](const TroopSoldierJobInfo&) {}), NullReferenceError);
        // Unlike reading soldiers, deactivating must work without the lost object, so that the
        // holder can still be cleaned up.
        holder->SetActive(false);
    }
    EXPECT_THROW(troop.render->SetActive(true), NullReferenceError);
    borrower->Release();
    EXPECT_THAT(Models(), ElementsAre());
}

} // namespace
} // namespace orrin::test
