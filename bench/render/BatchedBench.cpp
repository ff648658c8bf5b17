/*
 * Times a frame in which 10,000 objects have just moved, with batching on and off. Both cases use
 * the same component, quad mesh and layout, and differ in the flag given to SetRenderInfo. The
 * framework types and the render manager are set up before the first renderer is added.
 */
#include "engine/gfx/device/RecordingDevice.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/host/FrameLoop.h"
#include "engine/math/Random.h"
#include "render/batched/BRGRenderManager.h"
#include "render/batched/CustomMeshRenderer.h"
#include "startup/Framework.h"
#include "support/Bench.h"

namespace orrin::bench {
namespace {

/// Without features, so "draws" is that of one pass.
void DrawMoving(benchmark::State& state, bool isBatched) {
    constexpr int k_AssetCount = 20;
    // 20 materials with 500 objects each make the 10,000 movers.
    constexpr int k_ObjectsPerAsset = 500;
    RegisterFrameworkTypes();
    BRGRender::BRGRenderManager::Instance()->Init(BRGRender::BRGRenderProperticesSchema::ForWorldShader());
    const Ref<SceneObject> root = SceneObject::Create();
    root->AddComponent<Camera>();
    Random random(1);
    std::vector<Ref<Transform>> movers;
    for (int asset = 0; asset < k_AssetCount; ++asset) {
        // One material per group, shared by its 500 objects, so the groups differ in material
        // while the mesh stays the same.
        const AssetRef<Material> material = MakeAsset<Material>(Shader::Find("World/Lit"));
        for (int i = 0; i < k_ObjectsPerAsset; ++i) {
            const Ref<SceneObject> object = SceneObject::Create("Prop", root->transform());
            object->AddComponent<CustomMeshRenderer>()->SetRenderInfo(Mesh::Quad(), material, Mesh::Quad()->bounds(),
                                                                      isBatched);
            movers.push_back(object->transform());
            movers.back()->SetPosition(
                {random.NextFloat(-50, 50), random.NextFloat(-50, 50), random.NextFloat(100, 200)});
        }
    }
    RecordingDevice::Counts& counts = RecordingDevice::Current().counts;
    float3 step(1, 0, 0);
    Measure(state, [&] {
        // The sign flips each time: the first iteration moves by -1 along x and the second by +1.
        // Objects thus swing between two places instead of drifting away over a long run.
        step = -step;
        for (const Ref<Transform> mover : movers) {
            mover->SetLocalPosition(mover->localPosition() + step);
        }
        // Cleared just before the frame, so "draws" ends up as the count of the last frame.
        counts = {};
        FrameLoop::RunFrame();
    });
    state.counters["draws"] = static_cast<double>(counts.draws);
    root->DestroyImmediately();
}

ORRIN_BENCHMARK("Batched/Moving", DrawMoving, true);
ORRIN_BENCHMARK("Batched/Moving/baseline", DrawMoving, false);

} // namespace
} // namespace orrin::bench
