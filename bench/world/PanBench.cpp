/*
 * Times a frame of the world while the eye pans along the diagonal of a map, once with 1000 cells
 * a side and once with 20. The way has the same length in both, so the two results show what the
 * size of the map costs. Each run releases its world and camera at the end, since the next one
 * uses the same singletons.
 */
#include "core/app/Main.h"
#include "engine/host/FrameLoop.h"
#include "startup/Framework.h"
#include "support/Bench.h"
#include "support/Worlds.h"

namespace orrin::bench {
namespace {

constexpr float k_Step = 3;
constexpr float k_Sweep = 12 * test::k_CellSide;
constexpr int k_FramesThereAndBack = static_cast<int>(2 * k_Sweep / k_Step);

/// The same way to and fro, through the middle of a map of this many cells a side.
void Pan(benchmark::State& state, int32_t side) {
    [[maybe_unused]] static const bool started = [] {
        RegisterFrameworkTypes();
        SceneObject::Create("Main")->AddComponent<Main>();
        test::PublishScene("Plain");
        return true;
    }();
    const Ref<test::WorldDriver> driver = SceneObject::Create("Driver")->AddComponent<test::WorldDriver>();
    GameWorldManager& world = GameWorldManager::Instance();
    GameWorldManager::MaxWaitUnloadAssetCount = 8;
    world.SwitchWorldLayer("Map", test::MapOf("Plain", side), nullptr);

    // Centres the sweep of 12 cells: 20 cells a side give a way from cell 4 to 16, and 1000 give
    // 494 to 506.
    const double start = (static_cast<double>(side) * test::k_CellSide - k_Sweep) / 2;
    int frame = 0;
    const auto pan = [&] {
        const double along = start + PingPong(static_cast<float>(++frame) * k_Step, k_Sweep);
        driver->eye.position = {along, 120, along};
        FrameLoop::RunFrame();
    };
    driver->eye.isMoving = true;
    // Walks the way at least twice there and back, and longer while assets still load, so that the
    // measured frames repeat ground already covered.
    while (!world.AssetLoadDone() || frame < 2 * k_FramesThereAndBack) {
        pan();
    }
    Measure(state, pan);

    world.Release();
    CameraManager::Instance().mainCamera->sceneObject()->DestroyImmediately();
    CameraManager::Instance().Release();
    driver->sceneObject()->DestroyImmediately();
}

ORRIN_BENCHMARK("World/Pan", [](benchmark::State& state) { Pan(state, 1000); });
ORRIN_BENCHMARK("World/Pan/baseline", [](benchmark::State& state) { Pan(state, 20); });

} // namespace
} // namespace orrin::bench
