/*
 * Times the culling of 10,000 spheres in a frame while the camera pans. One case registers the
 * trees with FrustumCulling and runs its two updates; the other tests each sphere in a plain loop
 * against planes from the same class. Both build a Forest, whose constant seed gives them the same
 * trees.
 */
#include "engine/math/Random.h"
#include "support/Bench.h"
#include "support/Ground.h"
#include "world/culling/FrustumCulling.h"

namespace orrin::bench {
namespace {

constexpr int k_RecordCount = 10'000;
constexpr float k_FieldSide = 500;

struct Tree : IFrustumCullingObejct {
    void OnFrustumCullingChanged(bool cullResult) override { isVisible = cullResult; }

    BoundsSphere bounds;
    bool isVisible = false;
};

/// Trees under a camera that pans to and fro.
struct Forest {
    Forest() {
        Random random(1);
        for (Tree& tree : trees) {
            tree.bounds = {{random.NextFloat(0, k_FieldSide), 0, random.NextFloat(0, k_FieldSide)}, 2};
        }
        culling.Init(camera);
    }
    ~Forest() { camera->sceneObject()->DestroyImmediately(); }

    void Pan() {
        // Moves one unit a frame along x, from 0 to 500 and back. The refresh comes after the
        // move, so that the planes belong to the new position.
        camera->transform()->SetPosition({PingPong(static_cast<float>(++frame), k_FieldSide), 150, k_FieldSide / 2});
        culling.RefreshCullingParams();
    }

    std::vector<Tree> trees{k_RecordCount};
    Ref<Camera> camera = test::AddCameraAbove({});
    FrustumCulling culling;
    int frame = 0;
};

void CullInJob(benchmark::State& state) {
    Forest forest;
    for (Tree& tree : forest.trees) {
        // The culler gets the tree's address, so the vector must not grow from here on.
        forest.culling.AddCullObject(&tree, int2(0), float3(0), tree.bounds);
    }
    Measure(state, [&forest] {
        forest.Pan();
        forest.culling.OnUpdate();
        forest.culling.OnLateUpdate();
    });
}

void CullInLoop(benchmark::State& state) {
    Forest forest;
    Measure(state, [&forest] {
        forest.Pan();
        for (Tree& tree : forest.trees) {
            tree.isVisible = FrustumCullUtil::Intersects(forest.culling.CulingPlanes(), tree.bounds);
        }
        // Keeps the compiler from dropping the writes to isVisible.
        benchmark::ClobberMemory();
    });
}

ORRIN_BENCHMARK("Cull/Frame", CullInJob);
ORRIN_BENCHMARK("Cull/Frame/baseline", CullInLoop);

} // namespace
} // namespace orrin::bench
