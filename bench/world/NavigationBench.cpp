/*
 * Times one path query between opposite corners of a square town. The mesh is baked from bare
 * ground, and the houses are then added to it as obstacles.
 */
#include "engine/nav/NavigationBaker.h"
#include "engine/nav/NavigationMesh.h"
#include "support/Bench.h"
#include "support/Ground.h"

namespace orrin::bench {
namespace {

constexpr int k_Side = 100;
constexpr int k_HouseSpacing = 10;

void FindPathThroughTown(benchmark::State& state) {
    NavigationMesh mesh;
    mesh.InitData(BakeNavigation(test::GroundSquare(k_Side)).bytes);
    // Both loops run from 10 to 90, which makes 81 houses, turned by angles from 20 to 180.
    for (int x = k_HouseSpacing; x < k_Side; x += k_HouseSpacing) {
        for (int z = k_HouseSpacing; z < k_Side; z += k_HouseSpacing) {
            mesh.AddRotBoxObstacle(float3(x, 0, z), {3, 2, 2}, static_cast<float>(x + z));
        }
    }
    mesh.Update();
    std::vector<float3> path(NavigationMesh::k_MaxPathLength);
    const auto findPath = [&] { return mesh.FindPath(float3(2), {2, 0, 2}, {k_Side - 2, 0, k_Side - 2}, path); };
    // A straight way has two points, its ends.
    if (findPath() <= 2) {
        return state.SkipWithError("The path does not go round the houses.");
    }
    Measure(state, findPath);
}

ORRIN_BENCHMARK("Nav/Path", FindPathThroughTown);

} // namespace
} // namespace orrin::bench
