/*
 * Times one frame of a battle's job systems with 2000 units and with 500. Spawn gives each unit a
 * transform, a combat entity and a crowd agent, tied together by id and index. StepBattle adds the
 * same number of searches, collisions and obstacles at both sizes, then times BeginJobSystem
 * followed by EndJobSystem. The units' scene objects hang under one root, which is destroyed at
 * the end because the function may be called again.
 */
#include "core/app/OrrinTime.h"
#include "engine/scene/SceneObject.h"
#include "sim/battle/PveBattleJobSystem.h"
#include "support/Bench.h"
#include "support/Sandbox.h"

namespace orrin::bench {
namespace {

using namespace PveBattleStatic;

constexpr int k_RequestCount = 100;
constexpr int k_ObstacleCount = 20;
constexpr int k_Columns = 50;
constexpr float k_Spacing = 1.5f;

struct HitCounter : IPveBattleCollisionEventHandle {
    void OnPveBattleCollisionEvent(PveBattleCollisionsResultPerObject hits) override { count += hits.EventCount; }

    int64_t count = 0;
};

PveBattleTransformHandle Spawn(PveBattleJobSystem& battle, int number, Ref<Transform> root) {
    const ORCA::AgentSchema schema{.weight = 0.5f,
                                   .speed = 2,
                                   .radius = 0.5f,
                                   .maxNeighbors = 6,
                                   .neighborDist = 5,
                                   .timeHorizon = 2,
                                   .objectTypeMask = 1};
    const int camp = number % 2;
    // The grid fills row by row: number 73 is column 23 of row 1, so its home is (34.5, 1.5). As
    // the column count is even, each column belongs to one camp and its neighbours to the other.
    const float2 home = float2(number % k_Columns, number / k_Columns) * k_Spacing;
    const float2 target = home + float2(camp == 0 ? 1000 : -1000, 0);

    auto transform =
        battle.TransformSystem->CreateTransformInfo(FromXZ(home), {}, SceneObject::Create("Unit", root)->transform());
    transform.LookAt(FromXZ(target), 20);
    // The transform has to exist first, since the entity is created with its id. The agent's index
    // then links the entity to its agent in the crowd scene.
    battle.CombatEntitySystem->CreateObject({1, 1, number}, transform.transformId(), {0, camp, schema.radius})
        .SetAgentIndex(battle.ORCASystem->ORCAScene.CreateAgent(schema, home, target).ArrayId().Index);
    return transform;
}

void StepBattle(benchmark::State& state, int entityCount) {
    OrrinTime::deltaTime = test::k_FrameStep;
    const Ref<Transform> root = SceneObject::Create()->transform();
    PveBattleJobSystem battle;
    battle.Init();

    const auto counter = std::make_shared<HitCounter>();
    for (int i = 0; i < entityCount; ++i) {
        const PveBattleTransformHandle transform = Spawn(battle, i, root);
        // Spreads 100 requests over the units: every 20th of 2000 or every 5th of 500. With fewer
        // than 100 units the divisor would be zero.
        if (i % (entityCount / k_RequestCount) == 0) {
            // A mask with the bit of the opposing camp: an even i is in camp 0 and gets 1 << 1 =
            // 2, an odd one gets 1 << 0 = 1.
            const int32_t enemies = 1 << (1 - i % 2);
            const PveBattleCollisionSchema shape(static_cast<PveBattleCollectionType>(i % 3), {2, 3});
            battle.NearFindSystem->CreateNearTargetFindRequest(1, enemies, transform);
            battle.CollisionSystem->CreatePveBattleCollision({1, 1, enemies, shape, transform.transformId()}, counter);
        }
    }
    for (int i = 0; i < k_ObstacleCount; ++i) {
        // Obstacle 5 starts at (20, 4), and its corners follow round the square: (20, 4), (22, 4),
        // (22, 6), (20, 6).
        const float2 corner(i * 4, i % 4 * 4);
        battle.ObstacleSystem->AddObject(
            std::array{corner, corner + float2(2, 0), corner + 2.0f, corner + float2(0, 2)});
    }

    Measure(state, [&battle] {
        battle.BeginJobSystem();
        battle.EndJobSystem();
    });
    root->sceneObject()->DestroyImmediately();
}

// A fixed number of frames, so that both battles are timed while their camps are still among each other.
ORRIN_BENCHMARK("Battle/Frame", StepBattle, 2000)->Iterations(500);
ORRIN_BENCHMARK("Battle/Frame/baseline", StepBattle, 500)->Iterations(500);

} // namespace
} // namespace orrin::bench
