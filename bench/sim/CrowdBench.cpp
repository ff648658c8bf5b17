/*
 * Times a step of a crowd of 5000 agents in ORCAScene against the same crowd in Detour's dtCrowd,
 * and ORCAScene against itself with other worker counts. HomeOf and HeadingOf give both crowds the
 * same starting places and directions, and the shared constants the same radius, speed and
 * neighbour limits. Detour needs ground to walk on, so MakeOneFlatPolygon supplies a single square
 * as large as the field.
 */
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

#include "sim/crowd/ORCAScene.h"
#include "support/Bench.h"

namespace orrin::bench {
namespace {

constexpr int k_AgentCount = 5000;
constexpr int k_Columns = 71;
constexpr float k_Spacing = 1.5f;
constexpr float k_Radius = 0.5f;
constexpr float k_Speed = 2;
constexpr float k_NeighborDistance = 5;
// Detour keeps no more neighbours than this for an agent, so the other crowd gets the same limit
// to keep the work comparable.
constexpr int k_MaxNeighbors = DT_CROWDAGENT_MAX_NEIGHBOURS;
constexpr float k_Step = 1.0f / 60;
/// Both crowds are timed over the same seconds, while the two halves are still among each other.
constexpr int k_StepCount = 200;
constexpr float k_FieldSide = 400;

float2 HomeOf(int agent) {
    // The offset of 140 puts the block of 71 by 71 places, 105 units a side, well inside the
    // 400-unit field. Agent 72 is column 1 of row 1, so it starts at (141.5, 141.5). In the 216
    // steps of warm-up and timing an agent covers about 7 units at full speed, so it stays on the
    // mesh.
    return float2(agent % k_Columns, agent / k_Columns) * k_Spacing + k_FieldSide * 0.35f;
}

float2 HeadingOf(int agent) {
    // Because the column count is odd, the headings alternate along the rows and along the
    // columns, like a chessboard.
    return {agent % 2 == 0 ? 1 : -1, 0};
}

void StepCrowd(benchmark::State& state, int workers) {
    Jobs::SetWorkerCount(workers);
    const ORCA::AgentSchema schema{.weight = 0.5f,
                                   .speed = k_Speed,
                                   .radius = k_Radius,
                                   .maxNeighbors = k_MaxNeighbors,
                                   .neighborDist = k_NeighborDistance,
                                   .timeHorizon = 2,
                                   .objectTypeMask = 1};
    ORCA::ORCAScene scene;
    scene.Init();
    for (int i = 0; i < k_AgentCount; ++i) {
        // The goal lies 400 units ahead, too far to be reached in the timed steps, so agents do
        // not arrive and stop.
        scene.CreateAgent(schema, HomeOf(i), HomeOf(i) + HeadingOf(i) * k_FieldSide);
    }
    Measure(state, [&scene] {
        // Each step takes its own container, which is disposed of only after its results have been
        // applied to the scene.
        ORCA::ORCAJobContainer container = scene.GetJobContainer();
        container.BeginMoveJob(k_Step);
        scene.ApplyJobContainer(container);
        container.Dispose();
    });
}

void MakeOneFlatPolygon(dtNavMesh& mesh) {
    constexpr unsigned short k_None = 0xFFFF;
    // Vertices are counted in cells, and a cell is as wide as the field: the corner (1, 0, 1) lies
    // at (400, 0, 400).
    constexpr unsigned short k_Vertices[] = {0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0};
    // Detour expects 2 * nvp entries for a polygon: four vertex indices, then four neighbours,
    // here none, as each edge is a border.
    constexpr unsigned short k_Polygon[] = {0, 1, 2, 3, k_None, k_None, k_None, k_None};
    // Must not be zero: Detour's default query filter passes only polygons that have a flag set,
    // and agents would find no ground.
    constexpr unsigned short k_Flags = 1;
    constexpr unsigned char k_Area = 0;
    dtNavMeshCreateParams params{.verts = k_Vertices,
                                 .vertCount = 4,
                                 .polys = k_Polygon,
                                 .polyFlags = &k_Flags,
                                 .polyAreas = &k_Area,
                                 .polyCount = 1,
                                 .nvp = 4,
                                 .bmax = {k_FieldSide, 1, k_FieldSide},
                                 .walkableHeight = 2,
                                 .walkableRadius = k_Radius,
                                 .walkableClimb = 1,
                                 .cs = k_FieldSide,
                                 .ch = 1};
    unsigned char* data = nullptr;
    int size = 0;
    dtCreateNavMeshData(&params, &data, &size);
    // With this flag the mesh owns the data and frees it, so it is not freed here.
    mesh.init(data, size, DT_TILE_FREE_DATA);
}

void StepNavigationCrowd(benchmark::State& state) {
    // Declared before the crowd, which keeps a pointer to it, and so destroyed after it.
    dtNavMesh mesh;
    MakeOneFlatPolygon(mesh);
    dtCrowd crowd;
    crowd.init(k_AgentCount, k_Radius, &mesh);
    const dtCrowdAgentParams params{.radius = k_Radius,
                                    .height = 2,
                                    .maxAcceleration = 100,
                                    .maxSpeed = k_Speed,
                                    .collisionQueryRange = k_NeighborDistance,
                                    .updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE};
    for (int i = 0; i < k_AgentCount; ++i) {
        const float3 home = FromXZ(HomeOf(i));
        const float3 velocity = FromXZ(HeadingOf(i) * k_Speed);
        // Detour takes positions as three consecutive floats, which the address of x stands for.
        const int agent = crowd.addAgent(&home.x, &params);
        // addAgent returns -1 when the crowd is full, and leaves an agent in another state when it
        // finds no polygon near it. Such agents would not be moved, making the baseline look
        // faster than it is.
        if (agent < 0 || crowd.getAgent(agent)->state != DT_CROWDAGENT_STATE_WALKING) {
            return state.SkipWithError("An agent is not on the mesh.");
        }
        // A velocity request steers straight ahead without planning a path, so the timing is of
        // avoidance rather than path finding.
        crowd.requestMoveVelocity(agent, &velocity.x);
    }
    Measure(state, [&crowd] { crowd.update(k_Step, nullptr); });
}

ORRIN_BENCHMARK("Crowd/OneThread", StepCrowd, 0)->Iterations(k_StepCount);
ORRIN_BENCHMARK("Crowd/OneThread/baseline", StepNavigationCrowd)->Iterations(k_StepCount);
ORRIN_BENCHMARK("Crowd/Workers", StepCrowd, 7)->Iterations(k_StepCount);
// dtCrowd updates on the calling thread alone, so this baseline does the same work as the one for
// one thread.
ORRIN_BENCHMARK("Crowd/Workers/baseline", StepNavigationCrowd)->Iterations(k_StepCount);
// How the same crowd's step scales with the threads.
ORRIN_BENCHMARK("Crowd/Scaling", StepCrowd, 7)->Iterations(k_StepCount);
ORRIN_BENCHMARK("Crowd/Scaling/baseline", StepCrowd, 0)->Iterations(k_StepCount);
ORRIN_BENCHMARK("Crowd/Scaling/3", StepCrowd, 3)->Iterations(k_StepCount);
ORRIN_BENCHMARK("Crowd/Scaling/3/baseline", StepCrowd, 0)->Iterations(k_StepCount);

} // namespace
} // namespace orrin::bench
