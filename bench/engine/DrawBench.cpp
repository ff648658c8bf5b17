/*
 * Times a frame that draws many separate quads, and a ray cast against a terrain mesh. Each comes
 * in two sizes, with the smaller one registered as the baseline, so the pair shows how the cost
 * grows with the scene. Objects are placed by a generator with a fixed seed, which repeats the
 * same layout in each run, and they are destroyed at the end so that later frames don't carry
 * them.
 */
#include "engine/gfx/pipeline/Camera.h"
#include "engine/gfx/renderers/MeshRenderer.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/host/FrameLoop.h"
#include "engine/math/Noise.h"
#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "support/Bench.h"

namespace orrin::bench {
namespace {

void DrawPlain(benchmark::State& state, int rendererCount) {
    constexpr int k_MaterialCount = 20;
    std::vector<AssetRef<Material>> materials;
    for (int i = 0; i < k_MaterialCount; ++i) {
        materials.push_back(MakeAsset<Material>(Shader::Find("Unlit/Opaque")));
        // The cast comes before the division, which would otherwise give 0 for each hue. Material
        // 5 gets 5 / 20 = 0.25.
        materials.back()->SetColor("_Color", FromHsv(static_cast<float>(i) / k_MaterialCount, 1, 1));
    }
    const Ref<SceneObject> root = SceneObject::Create();
    root->AddComponent<Camera>();
    Random random(1);
    for (int i = 0; i < rendererCount; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("Prop", root->transform());
        object->transform()->SetPosition(
            {random.NextFloat(-50, 50), random.NextFloat(-50, 50), random.NextFloat(100, 200)});
        object->AddComponent<MeshFilter>()->sharedMesh = Mesh::Quad();
        // Materials take turns, so neighbours in creation order differ, and with 10,000 renderers
        // each material serves 500.
        object->AddComponent<MeshRenderer>()->sharedMaterial = materials[i % k_MaterialCount];
    }
    Measure(state, FrameLoop::RunFrame);
    root->DestroyImmediately();
}

/// Hills on a grid of unit cells, two triangles each.
AssetRef<Mesh> MakeTerrain(int2 cells) {
    // Points in a row, one more than its cells: 250 cells need 251 points.
    const uint32_t stride = cells.x + 1;
    std::vector<float3> points;
    std::vector<uint32_t> indices;
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            points.emplace_back(x, 8 * PerlinNoise(x * 0.1f, z * 0.1f), z);
            // The last point of a row and the whole last row start no cell, so they add a point
            // but no triangles.
            if (const uint32_t i = z * stride + x; x < cells.x && z < cells.y) {
                // With a stride of 251 the first cell gives 0, 251, 252 and 252, 1, 0. Both
                // triangles wind the same way, so they face the same side.
                indices.insert(indices.end(), {i, i + stride, i + stride + 1, i + stride + 1, i + 1, i});
            }
        }
    }
    const AssetRef<Mesh> mesh = MakeAsset<Mesh>();
    mesh->SetPositions(points);
    mesh->SetTriangles(indices);
    return mesh;
}

void RaycastMesh(benchmark::State& state, int2 cells) {
    const Ref<SceneObject> terrain = SceneObject::Create();
    terrain->AddComponent<MeshCollider>()->sharedMesh = MakeTerrain(cells);
    Random random(1);
    Measure(state, [&] {
        // Starts far above the hills, over a random spot of the grid, and looks straight down.
        const float3 origin(random.NextFloat() * cells.x, 1000, random.NextFloat() * cells.y);
        benchmark::DoNotOptimize(Physics::Raycast({origin, -k_Up}));
    });
    terrain->DestroyImmediately();
}

ORRIN_BENCHMARK("Draw/Plain", DrawPlain, 10'000);
ORRIN_BENCHMARK("Draw/Plain/baseline", DrawPlain, 1'000);
// 250 * 200 cells make 100,000 triangles; the baseline's 25 * 20 make 1,000.
ORRIN_BENCHMARK("Raycast/Mesh", RaycastMesh, int2(250, 200));
ORRIN_BENCHMARK("Raycast/Mesh/baseline", RaycastMesh, int2(25, 20));

} // namespace
} // namespace orrin::bench
