/*
 * Times a frame of marching troops, 3000 soldiers against 500. March places troops of 50 in a grid
 * and runs frames untimed until their soldiers are in the scene. Each timed frame then moves the
 * troops, runs the soldier manager's BeginUpdate and EndUpdate, and ends with the engine's frame.
 */
#include <deque>

#include "core/app/Core.h"
#include "core/app/Main.h"
#include "core/assets/AssetManager.h"
#include "engine/base/time/Clock.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/host/FrameLoop.h"
#include "render/batched/BRGRenderManager.h"
#include "sim/troops/TestTroop.h"
#include "startup/Framework.h"
#include "support/Bench.h"

namespace orrin::bench {
namespace {

constexpr float k_Step = 1.0f / 60;
constexpr int k_Rows = 5;
constexpr int k_Columns = 10;
constexpr int k_TroopsAbreast = 10;

void SetUp() {
    RegisterFrameworkTypes();
    SceneObject::Create("Main")->AddComponent<Main>();
    BRGRender::BRGRenderManager::Instance()->Init(BRGRender::BRGRenderProperticesSchema::ForWorldShader());
    // It sees them all.
    SceneObject::Create()->AddComponent<Camera>()->transform()->SetPosition({60, 5, -200});
    Clock::SetFixedStep(k_Step);
    // Static, so the soldier's asset stays held after SetUp returns, for later calls as well.
    static const Immortal<AssetRef<GPUSkinningMeshRenderAsset>> soldier(test::TestTroop::Prepare());
    AssetManager::Instance().Create();
    TroopSoldierManager::Instance().Create();
}

/// Each troop marches in a circle, so that every soldier moves and turns in every frame.
void March(benchmark::State& state, int soldierCount) {
    // The static runs SetUp once per process, however often the benchmark is called.
    [[maybe_unused]] static const bool isSetUp = (SetUp(), true);
    std::deque<test::TestTroop> troops;
    // 3000 soldiers make 60 troops. The count should be a multiple of 50: a remainder gets no
    // troop, yet the loop below would wait for it.
    for (int i = 0; i < soldierCount / (k_Rows * k_Columns); ++i) {
        test::TestTroop& troop = troops.emplace_back(k_Rows, k_Columns);
        troop.isMoving = true;
        // Troop 23 stands in column 3 of row 2, at (36, 0, 24).
        troop.transform->SetPosition(float3(i % k_TroopsAbreast, 0, i / k_TroopsAbreast) * 12.0f);
        troop.render->SetActive(true);
    }
    while (Core::GetRoot("TroopSoldierRender")->childCount() < soldierCount) {
        AssetManager::Instance().Update();
        FrameLoop::RunFrame();
    }
    Measure(state, [&] {
        for (test::TestTroop& troop : troops) {
            Transform& at = *troop.transform;
            // The step uses the heading from before this frame's turn. Normalizing keeps rounding
            // errors from building up in the rotation over thousands of frames.
            at.SetPositionAndRotation(at.position() + at.forward() * troop.moveSpeed() * k_Step,
                                      Normalize(at.rotation() * AngleAxis(10 * k_Step, k_Up)));
        }
        TroopSoldierManager::Instance().BeginUpdate();
        TroopSoldierManager::Instance().EndUpdate();
        FrameLoop::RunFrame();
    });
}

ORRIN_BENCHMARK("Troops/Frame", March, 3000);
ORRIN_BENCHMARK("Troops/Frame/baseline", March, 500);

} // namespace
} // namespace orrin::bench
