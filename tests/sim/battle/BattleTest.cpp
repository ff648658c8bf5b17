/*
 * Runs a PveBattleJobSystem through whole frames and checks what its transforms, entities,
 * searches, collisions and obstacles report. Step is the cycle that the frame tests share:
 * BeginJobSystem takes in the state, a callback may then interfere, and EndJobSystem brings out
 * the results. Spawn files each unit in `units` under the number that hits and searches report as
 * Index, so a result leads straight back to its unit. Skirmish builds a fight of two camps on top
 * of this. The last four tests check vertices, limits, attributes and flight curves by direct
 * calls, without stepping a battle.
 */
#include <list>

#include "engine/base/time/Clock.h"
#include "sim/battle/PveBattleJobSystem.h"
#include "sim/battle/PveBattleNativeUtil.h"
#include "sim/battle/values/PveBattleAttributes.h"
#include "sim/battle/values/PveBattleFlyAction.h"
#include "support/FrameworkTest.h"

namespace orrin::test {
namespace {

using namespace PveBattleStatic;
using testing::ElementsAre;
using Shape = PveBattleCollectionType;
using Flying = PveBattleFlyActionType;
using Hits = PveBattleCollisionsResultPerObject;

constexpr int32_t k_Any = -1;

struct Handler : IPveBattleCollisionEventHandle {
    explicit Handler(std::function<void(Hits)> call) : action(std::move(call)) {}

    void OnPveBattleCollisionEvent(Hits hits) override { action(hits); }

    std::function<void(Hits)> action;
};

class Battle : public FrameworkTest {
protected:
    struct Unit {
        PveBattleTransformHandle transform;
        PveBattleSceneObjectHandle entity;
        ORCA::AgentHandle agent;
        PveBattleObjectFindRequestHandle search;
    };

    Battle() { battle->Init(); }

    /// Its number in `units` is the index of its id.
    Unit& Spawn(float3 position, int32_t camp = 0, Ref<Transform> shown = nullptr) {
        // Read before emplace_back, so the first unit gets Index 0. Nothing may be erased from the
        // middle of `units`, or later ids would lead to the wrong unit.
        const NonSequenceSetId id(1, 1, static_cast<int32_t>(units.size()));
        Unit& unit = units.emplace_back();
        unit.transform = battle->TransformSystem->CreateTransformInfo(position, {}, shown);
        // Masks match type and camp modulo 32: type 33 answers to bit 1, the `1 << 1` in Watch.
        // The 0.5 is the body's radius, which adds to the reach of a collision shape.
        unit.entity = battle->CombatEntitySystem->CreateObject(id, unit.transform.transformId(), {33, camp, 0.5f});
        return unit;
    }

    // `camps` is a bit mask. Dropping the returned handle does not end the collision, which goes
    // on following its carrier; only Dispose on the handle takes it out singly.
    PveBattleCollisionHandle Watch(const PveBattleTransformHandle& carrier, PveBattleCollisionSchema schema,
                                   int32_t camps, std::function<void(Hits)> action) {
        return battle->CollisionSystem->CreatePveBattleCollision({1, 1 << 1, camps, schema, carrier.transformId()},
                                                                 std::make_shared<Handler>(std::move(action)));
    }

    void Step(const std::function<void()>& meanwhile = [] {}) {
        RunFrames();
        battle->BeginJobSystem();
        meanwhile();
        battle->EndJobSystem();
    }

    std::unique_ptr<PveBattleJobSystem> battle = std::make_unique<PveBattleJobSystem>();
    std::deque<Unit> units;
};

/// Two camps chase their nearest enemy and shoot at it; a shot removes the first enemy that it touches.
class Skirmish : public Battle {
protected:
    static constexpr int k_CampSize = 40;

    struct Shot {
        PveBattleFlyAction flight;
        PveBattleTransformHandle transform;
        PveBattleCollisionHandle collision;
    };

    void Muster() {
        units.clear();
        shots.clear();
        const ORCA::AgentSchema schema{.weight = 0.5f,
                                       .speed = 3,
                                       .radius = 0.5f,
                                       .maxNeighbors = 6,
                                       .neighborDist = 4,
                                       .timeHorizon = 1,
                                       .objectTypeMask = 1,
                                       .stopMoveDist = 3};
        for (int i = 0; i < 2 * k_CampSize; ++i) {
            const int camp = i % 2;
            // Each rank holds 16 units of alternating camps. For i = 17 the camp is 1 and the rank
            // is 17 / 16 = 1 in whole numbers, so x = 12 + 1.5 = 13.5 and z = 1.
            const float2 home((camp == 0 ? -1 : 1) * (12 + i / 16 * 1.5), i % 16);
            Unit& unit = Spawn(FromXZ(home), camp, SceneObject::Create()->transform());
            unit.agent = battle->ORCASystem->ORCAScene.CreateAgent(schema, home, home);
            unit.entity.SetAgentIndex(unit.agent.ArrayId().Index);
            unit.search = battle->NearFindSystem->CreateNearTargetFindRequest(k_Any, 1 << (1 - camp), unit.transform);
        }
    }

    void Command(Unit& unit, bool mayShoot) {
        const PveBattleNearObjFindResult nearest = unit.search.Result();
        // The result dates from the last step, and a shot may have removed that unit since it was
        // found. A valid id is therefore not enough: the entity has to be alive as well.
        if (!nearest.nearTargetObjId.IsVaild() || !units[nearest.nearTargetObjId.Index].entity.IsVaild()) {
            return;
        }
        const float3 target = units[nearest.nearTargetObjId.Index].transform.position();
        unit.agent.SetTargetPosition(XZ(target));
        unit.transform.LookAt(target, 360);
        if (mayShoot && nearest.nearTargetObjDistance < 6) {
            Shoot(unit, target);
        }
    }

    void Shoot(const Unit& unit, float3 target) {
        Shot& shot = shots.emplace_back();
        shot.flight.startPosition = unit.transform.position();
        shot.flight.targetPosition = target;
        shot.flight.InitSchema(Flying::Linear, std::array{0.0f, 20.0f, 0.0f});
        shot.transform = battle->TransformSystem->CreateTransformInfo(shot.flight.startPosition, {}, nullptr);
        // The handler reads `shot.collision` only when it is called, after the assignment has been
        // made. By disposing the shot's own transform and collision it makes sure that one shot
        // takes one victim.
        shot.collision =
            Watch(shot.transform, {Shape::Circle, {0.2f}}, unit.search.targetObjCampMask(), [this, &shot](Hits hits) {
                Unit& victim = units[hits.begin()->ObjId.Index];
                victim.entity.Release();
                victim.transform.Dispose();
                victim.agent.Dispose();
                victim.search.Dispose();
                shot.transform.Dispose();
                shot.collision.Dispose();
            });
    }

    /// Answers who is left.
    std::string Fight() {
        Muster();
        for (size_t frame = 0; frame < 600; ++frame) {
            for (size_t i = 0; i < units.size(); ++i) {
                // Each unit may shoot once in 60 frames, at a moment set by its number: unit 0 at
                // frame 0, unit 1 at 53, unit 2 at 46. Since 7 and 60 share no factor, only units
                // 60 apart coincide.
                Command(units[i], (frame + i * 7) % 60 == 0);
            }
            for (Shot& shot : shots) {
                // A shot that has hit lost its transform and is passed over. One that missed stops
                // at its target and stays a live collision until an enemy touches it.
                if (shot.transform.IsVaild()) {
                    shot.flight.MoveWithTime(k_FrameStep);
                    shot.transform.SetPosition(shot.flight.currentPosition);
                }
            }
            Step();
        }
        std::string survivors;
        for (const Unit& unit : units) {
            survivors += unit.entity.IsVaild() ? '1' : '0';
        }
        return survivors;
    }

    // List elements stay where they are when shots are added, which the references captured in
    // Shoot depend on.
    std::list<Shot> shots;
};

TEST_F(Skirmish, RunsTheSameAfterAReleaseInMidFrame) {
    const std::string first = Fight();
    EXPECT_GE(std::ranges::count(first, '0'), k_CampSize);

    const Unit survivor = units[first.find('1')];
    // Release comes while a step is open, so it has to end that step and give back its temporary
    // memory too. Afterwards the system refuses to begin until Init is called.
    battle->BeginJobSystem();
    battle->Release();
    EXPECT_THROW(survivor.transform.position(), Error);
    EXPECT_THROW(battle->BeginJobSystem(), NullReferenceError);
    EXPECT_EQ(NativeMemory::LiveCount(AllocationKind::JobTemporary), 0);
    EXPECT_EQ(NativeMemory::LiveCount(AllocationKind::Persistent), 0);

    battle->Init();
    // The second fight runs without workers. Equal strings show that who survives depends neither
    // on the number of threads nor on anything left over from the first fight.
    Jobs::SetWorkerCount(0);
    EXPECT_EQ(Fight(), first);
}

TEST_F(Battle, EntitiesTurnTheShortWayAndMoveTheirTransformsUnlessReplacedMeanwhile) {
    Clock::SetFixedStep(0.5f);
    // At 90 degrees a second, a step of 0.5 seconds allows 45 degrees. So 30 is reached, 170 stops
    // at 45, and 270 goes the short way, from 360 down to 315.
    const std::pair<float, float> turns[] = {{30, 30}, {170, 45}, {270, 315}};
    for (const auto& [target, reached] : turns) {
        const Ref<Transform> shown = SceneObject::Create()->transform();
        Spawn({}, 0, shown).transform.SetRotation(FromEuler({0, target, 0}), 90);
        Step();
        EXPECT_NEAR(shown->eulerAngles().y, reached, 0.01f);
        shown->sceneObject()->Destroy();
    }

    const Ref<Transform> shown = SceneObject::Create()->transform();
    const Unit& unit = Spawn({1, 5, 1}, 0, shown);
    unit.entity.SetAgentIndex(battle->ORCASystem->ORCAScene.CreateAgent({}, {2, 3}, {}).ArrayId().Index);
    Step([&] { EXPECT_EQ(shown->position(), float3(1, 5, 1)); });
    EXPECT_EQ(shown->position(), float3(2, 0, 3));
    // The step's own result would be (2, 0, 3) again, but a pose set while the step is open takes
    // precedence over it.
    Step([&] { battle->TransformSystem->SetTransformInfo(unit.transform.transformId(), {{7, 7, 7}, {}}); });
    EXPECT_EQ(shown->position(), float3(7, 7, 7));
}

TEST_F(Battle, TheNearestIsNeverTheSearcherAndTiesGoToTheLowerSlot) {
    const auto search = battle->NearFindSystem->CreateNearTargetFindRequest(k_Any, 1, Spawn({0, 3, 0}).transform);
    Spawn({0, 3, 1}, 1);
    // Camp 32 shares bit 0 with camp 0. This unit is 3 below the searcher and the next is 3 beside
    // it, so height counts and the tie goes to slot 2. Unit 1 is nearer, but its camp is not in
    // the mask.
    Spawn({0, 0, 0}, 32);
    Spawn({3, 3, 0}, 0);
    EXPECT_EQ(search.Result().nearTargetObjDistance, 0);
    Step();
    EXPECT_EQ(search.Result().nearTargetObjId.Index, 2);
    EXPECT_EQ(search.Result().nearTargetObjDistance, 3);

    search.SetTargetObjTypeMask(1);
    Step();
    EXPECT_FALSE(search.Result().nearTargetObjId.IsVaild());
    EXPECT_EQ(search.Result().nearTargetObjDistance, k_MaxFloat);
}

TEST_F(Battle, EachShapeHitsWhatItCovers) {
    for (const float3 position : {float3(0, 0, 0), float3(4, 9, 0), float3(3, 0, 3), float3(-2, 0, 0)}) {
        Spawn(position);
    }
    // The carrier, which faces +x, is at the centre of the first box and on a diagonal of the second.
    battle->ObstacleSystem->AddObject(std::array<float2, 4>{{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}});
    auto offCenter = battle->ObstacleSystem->AddObject(std::array<float2, 4>{{{-3, -3}, {9, -3}, {9, 9}, {-3, 9}}});
    battle->ObstacleSystem->AddObject(std::array<float2, 3>{{{-9, 12}, {12, -9}, {12, 12}}});
    battle->ObstacleSystem->AddObject({});
    const auto carrier = battle->TransformSystem->CreateTransformInfo({}, FromEuler({0, 90, 0}), nullptr);

    std::string trace;
    // The circle reaches unit 3, which is 2 away, because 1.5 + 0.5 of body radius just suffices.
    // The rectangle is 2 wide and runs 4 forward from the carrier: it takes unit 1 at x = 4 in
    // spite of its height, but not unit 3 behind. The sector opens 45 degrees to each side, which
    // takes in unit 2.
    for (const PveBattleCollisionSchema& schema : std::vector<PveBattleCollisionSchema>{
             {Shape::Circle, {1.5f}}, {Shape::Rectangle, {2, 4}}, {Shape::FanSector, {5, 45}}}) {
        Watch(carrier, schema, 1, [&](Hits hits) {
            for (const PveBattleCollisionInfo& hit : hits) {
                trace += hit.IsObstacleCollision ? "#" : std::to_string(hit.ObjId.Index);
            }
            trace += ' ';
        });
    }
    // The first step works on the obstacles as they were at BeginJobSystem and still reports both
    // boxes; the second reports one.
    Step([&] { offCenter.Dispose(); });
    Step();
    EXPECT_EQ(trace, "##03 01 012 #03 01 012 ");
}

TEST_F(Battle, AHandlerMayThrowDisposeOrDestroyTheBattle) {
    const PveBattleTransformHandle carrier = Spawn({}).transform;
    const PveBattleCollisionSchema circle(Shape::Circle, {1});
    PveBattleCollisionHandle disposed;
    Watch(carrier, circle, 1, [&](Hits) {
        disposed.Dispose();
        battle->BeginJobSystem();
        throw Error("handler");
    });
    disposed = Watch(carrier, circle, 1, [](Hits) { FAIL(); });
    Watch(carrier, circle, 1, [&](Hits hits) {
        // The hits have to stay readable after the battle that found them is gone, and the handler
        // that is next in line must not be called.
        battle.reset();
        EXPECT_EQ(hits.begin()->ObjId.Index, 0);
    });
    Watch(carrier, circle, 1, [](Hits) { FAIL(); });

    battle->EndJobSystem();
    Step();
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre("PveBattleJobSystem is not running!!Call BeginJobSystem first!",
                            "PveBattleJobSystem is running!!Call EndJobSystem first!", testing::HasSubstr("handler")));
    EXPECT_FALSE(battle);
    EXPECT_EQ(NativeMemory::LiveCount(AllocationKind::JobTemporary), 0);
}

TEST_F(Battle, OneThatHasNoSetsRefusesWorkAndItsOldHandlesReachNothing) {
    PveBattleJobSystem fresh;
    fresh.Release();
    EXPECT_THROW(fresh.TransformSystem->CreateTransformInfo({}, {}, nullptr), NullReferenceError);
    EXPECT_THROW(fresh.CombatEntitySystem->CreateObject({}, {}, {}), NullReferenceError);
    EXPECT_THROW(fresh.NearFindSystem->CreateNearTargetFindRequest(k_Any, k_Any, {}), NullReferenceError);

    constexpr std::array<float2, 2> k_Wall = {{{-1, 0}, {1, 0}}};
    const PveBattleCollisionSchema circle(Shape::Circle, {1});
    Unit& old = Spawn({});
    auto oldWall = battle->ObstacleSystem->AddObject(k_Wall);
    auto oldWatch = Watch(old.transform, circle, 1, [](Hits) { FAIL(); });
    battle->Release();
    battle->Init();

    int hitCount = 0;
    auto wall = battle->ObstacleSystem->AddObject(k_Wall);
    auto watch = Watch(Spawn({}).transform, circle, 1, [&](Hits hits) { hitCount = hits.EventCount; });
    // These handles belong to the released battle. If one of them reached its successor in the new
    // battle, the wall or the unit would drop out of the two hits expected below.
    old.transform.Dispose();
    old.entity.Release();
    oldWall.Dispose();
    oldWatch.Dispose();
    Step();
    EXPECT_EQ(hitCount, 2);

    battle.reset();
    wall.Dispose();
    watch.Dispose();
}

TEST_F(Battle, AnObstacleTakesOnlyTheHeadingAndTheGroundPositionOfItsPose) {
    constexpr std::array<float2, 2> k_Local = {{{0, 2}, {1, 0}}};
    std::array<float2, 1> world{};
    // A yaw of 90 turns local (0, 2) into (2, 0), and the ground position (5, 7) brings it to (7,
    // 7). `world` has room for one vertex, so the second one throws, after the first has been
    // written.
    EXPECT_THROW(PveBattleSceneObstacleSystem::TransformVertices({5, 9, 7}, FromEuler({40, 90, 0}), k_Local, world),
                 IndexOutOfRangeError);
    EXPECT_THAT(FromXZ(world[0]), IsNear({7, 0, 7}));
}

TEST_F(Battle, APositionIsClampedThroughTheRectanglesInTurn) {
    const std::array<Rect, 2> rects = {{{0, 0, 2, 2}, {5, 0, 2, 2}}};
    EXPECT_EQ(PveBattleNativeUtil::GetLimitPosition({1, 1}, rects), float2(1, 1));
    // (6, 1) is outside the first rectangle and is clamped to (2, 1), and the second then moves it
    // to (5, 1), although it held the starting point. A point inside the first is returned at
    // once, or (1, 1) would end up at (5, 1) too.
    EXPECT_EQ(PveBattleNativeUtil::GetLimitPosition({6, 1}, rects), float2(5, 1));
}

TEST_F(Battle, AttributesAreReachedByNumber) {
    PveBattleAttributes attributes{.HP = 100};
    attributes.SetAttribute(33, 8);
    attributes.SetAttribute(0, 1);
    attributes = (attributes + attributes * 2) / 2 - attributes;
    EXPECT_EQ(attributes[1], 50);
    EXPECT_EQ(attributes.ElectricDamageReduction, 4);
    EXPECT_EQ(attributes[0] + attributes[34], 0);
    EXPECT_THAT(console.TakeErrors(), ElementsAre("PveBattleAttributeType out of range: 34"));
}

TEST(Flight, EachCurvePassesItsKnownPoints) {
    struct Case {
        Flying curve;
        std::vector<float> parameters;
        float3 target;
        float3 afterOneSecond;
        float3 afterThree;
        bool ends;
    };
    // Linear starts at 8 and gains 4 a second: 8 + 4 / 2 = 10 after one second, while the 24 + 18
    // = 42 after three is cut to the target's 25. Rotate makes a quarter turn a second round its
    // target and never ends.
    const Case cases[] = {
        {Flying::Linear, {0, 8, 4}, {25, 9, 0}, {10, 0, 0}, {25, 0, 0}, true},
        {Flying::ParaCurve, {0, 4, 0.25f, 30}, {8, 0, 0}, {4, 2, 0}, {8, 0, 0}, true},
        {Flying::Rotate, {0, 90, 1, 0}, {0, 0, -2}, {2, 0, -2}, {-4, 0, -2}, false},
        {Flying::MissileCurve, {0, 90, 90, 0.25f, 4}, {0, 0, 8}, {1.5f, 0, 1}, {0, 0, 8}, true},
        {Flying::MissileCurve, {1, 0, 0, 0.5f, 4}, {0, -1, 0}, {0, 0, 0}, {0, 0, 0}, true},
        {Flying::HorizontalPingPong, {1, 4, 2, 0.75f, 5}, {9, 0, 0}, {2, 0, -1}, {3, 0, -0.5f}, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        PveBattleFlyAction flight;
        flight.targetPosition = each.target;
        // With one parameter too few the call must throw, and the same flight must still accept
        // the full set afterwards.
        EXPECT_THROW(flight.InitSchema(each.curve, std::span(each.parameters).subspan(1)), IndexOutOfRangeError);
        flight.InitSchema(each.curve, each.parameters);
        flight.MoveWithTime(1);
        EXPECT_THAT(flight.currentPosition, IsNear(each.afterOneSecond));
        flight.MoveWithTime(1);
        flight.MoveWithTime(1);
        EXPECT_THAT(flight.currentPosition, IsNear(each.afterThree));
        EXPECT_EQ(flight.IsFlyEnd(), each.ends);
    }
}

} // namespace
} // namespace orrin::test
