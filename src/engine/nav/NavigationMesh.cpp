/*
 * Answers path and point queries on a navigation mesh with Detour, and passes obstacles on to the
 * tiles beneath it. Positions are first snapped to a polygon; a path then goes from a corridor of
 * polygons to the corner points along it. `InitData` has to succeed before anything is found, and
 * obstacles change the results once `Update` has run. Path searches share one corridor buffer, so
 * each overwrites what the last one left.
 */
#include "engine/nav/NavigationMesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/math/Random.h"
#include "engine/nav/NavigationTiles.h"

namespace orrin::engine {
namespace {

constexpr int k_MaxSearchNodes = 16384;
constexpr int k_RandomPointTries = 16;

/// A point of the mesh; there is none while `polygon` is 0.
struct Spot {
    std::optional<float3> point() const { return polygon != 0 ? std::optional(position) : std::nullopt; }

    dtPolyRef polygon = 0;
    float3 position{};
};

// Detour takes its random source as a plain function pointer, without room for a generator's
// state.
float DrawFraction() {
    return Random::Shared().NextFloat();
}

float3 CornerOf(const dtMeshTile& tile, const dtPoly& polygon, int corner) {
    const float* vertex = &tile.verts[size_t{polygon.verts[corner]} * 3];
    return {vertex[0], vertex[1], vertex[2]};
}

float3 CenterOf(const dtMeshTile& tile, const dtPoly& polygon) {
    float3 sum{};
    for (int corner = 0; corner < polygon.vertCount; ++corner) {
        sum += CornerOf(tile, polygon, corner);
    }
    return sum / static_cast<float>(polygon.vertCount);
}

void VisitConnections(const dtNavMesh& mesh, const dtMeshTile& tile, int index,
                      const std::function<void(float3, float3)>& visit) {
    const dtPoly& polygon = tile.polys[index];
    // A reference is the tile's base plus the polygon's index, so comparing two of them picks one
    // side of a pair, also across tiles.
    for (unsigned link = polygon.firstLink; link != DT_NULL_LINK; link = tile.links[link].next) {
        // Each side has a link to the other.
        if (const dtPolyRef other = tile.links[link].ref; other > mesh.getPolyRefBase(&tile) + index) {
            const dtMeshTile* otherTile = nullptr;
            const dtPoly* otherPolygon = nullptr;
            mesh.getTileAndPolyByRefUnsafe(other, &otherTile, &otherPolygon);
            visit(CenterOf(tile, polygon), CenterOf(*otherTile, *otherPolygon));
        }
    }
}

} // namespace

// The query keeps a raw pointer to the mesh that `tiles` owns, so both live in one heap object and
// are replaced together.
struct NavigationMesh::Data {
    Spot FindNearest(float3 halfExtents, float3 center) const {
        // The search visits every place for a tile in its box, whether there is one or not.
        const Bounds& bounds = tiles.bounds();
        // A reach that covers the whole mesh is enough, so a larger one is cut down to it. With a
        // mesh from 0 to 100 and a centre at 120, that is 70 + 50 = 120, which ends at 0.
        const float2 reach = Min(XZ(halfExtents), XZ(glm::abs(center - bounds.center) + bounds.extents));
        const float3 extents = FromXZ(reach, halfExtents.y);
        Spot spot;
        if (bounds.Overlaps({center, extents})) {
            query.findNearestPoly(&center.x, &extents.x, &filter, &spot.polygon, &spot.position.x);
        }
        return spot;
    }

    /// These two fill `corridor` and answer its length; 0 for none.
    int FindCorridor(const Spot& start, const Spot& end) {
        int length = 0;
        // Without a way through, Detour gives the corridor to the polygon it found nearest to the
        // end, so the length is positive then too.
        query.findPath(start.polygon, end.polygon, &start.position.x, &end.position.x, &filter, corridor.data(),
                       &length, k_MaxPathLength);
        return length;
    }

    int FindStraightCorridor(const Spot& start, const Spot& end) {
        float hitAt = 0;
        float3 wallNormal{};
        int length = 0;
        query.raycast(start.polygon, &start.position.x, &end.position.x, &filter, &hitAt, &wallNormal.x,
                      corridor.data(), &length, k_MaxPathLength);
        // A ray stopped by a wall, or a corridor cut off by the buffer, ends in another polygon.
        // Passing A, B and C to an end in C gives 3; a wall in B gives 0, and `FindPath` then
        // searches in full.
        return length > 0 && corridor[length - 1] == end.polygon ? length : 0;
    }

    NavigationTiles tiles;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::array<dtPolyRef, k_MaxPathLength> corridor{};
};

NavigationMesh::NavigationMesh() = default;

NavigationMesh::~NavigationMesh() = default;

NavigationStatus NavigationMesh::InitData(std::span<const uint8_t> bytes) {
    ClearData();
    auto data = std::make_unique<Data>();
    if (const NavigationStatus status = data->tiles.Load(bytes); status != NavigationStatus::Ok) {
        return status;
    }
    if (dtStatusFailed(data->query.init(&data->tiles.mesh(), k_MaxSearchNodes))) {
        return NavigationStatus::TooComplex;
    }
    // Set last, so that the other methods see either no data or data that is ready for queries.
    m_Data = std::move(data);
    return NavigationStatus::Ok;
}

void NavigationMesh::ClearData() {
    m_Data.reset();
}

int NavigationMesh::FindPath(float3 halfExtents, float3 startPos, float3 endPos, std::span<float3> pathResult,
                             PathStyle style) {
    if (!m_Data || pathResult.empty()) {
        return 0;
    }
    const Spot start = m_Data->FindNearest(halfExtents, startPos);
    const Spot end = m_Data->FindNearest(halfExtents, endPos);
    if (start.polygon == 0 || end.polygon == 0) {
        return 0;
    }
    int length = style == PathStyle::Direct ? m_Data->FindStraightCorridor(start, end) : 0;
    if (length == 0) {
        length = m_Data->FindCorridor(start, end);
    }
    int count = 0;
    // If the corridor stops short of the end polygon, Detour moves the end onto the corridor's
    // last polygon. The room is limited as a `size_t` before the cast, since the size of a very
    // large span would not fit into an int.
    m_Data->query.findStraightPath(&start.position.x, &end.position.x, m_Data->corridor.data(), length,
                                   &pathResult.front().x, nullptr, nullptr, &count,
                                   static_cast<int>(Min<size_t>(pathResult.size(), k_MaxPathLength)),
                                   style == PathStyle::AreaCrossings ? DT_STRAIGHTPATH_AREA_CROSSINGS : 0);
    return count;
}

std::optional<float3> NavigationMesh::FindNearestPoint(float3 halfExtents, float3 center) const {
    return m_Data ? m_Data->FindNearest(halfExtents, center).point() : std::nullopt;
}

std::optional<float3> NavigationMesh::FindRandomPoint() const {
    Spot spot;
    if (m_Data) {
        m_Data->query.findRandomPoint(&m_Data->filter, DrawFraction, &spot.polygon, &spot.position.x);
    }
    return spot.point();
}

// The library's own query keeps only to the polygons that touch the circle, which may reach far beyond it.
std::optional<float3> NavigationMesh::FindRandomPointAroundCircle(float3 halfExtents, float3 center,
                                                                  float maxRadius) const {
    // There are 16 random tries and then one at the centre itself, with a distance of 0. The
    // square root spreads the points evenly over the area: half the draws fall beyond 0.71 of the
    // radius, where half the area lies.
    for (int triesLeft = k_RandomPointTries; triesLeft >= 0; --triesLeft) {
        const float angle = 2 * k_Pi * DrawFraction();
        const float distance = triesLeft > 0 ? maxRadius * std::sqrt(DrawFraction()) : 0;
        const float3 wanted = center + distance * float3(std::cos(angle), 0, std::sin(angle));
        const std::optional<float3> found = FindNearestPoint(halfExtents, wanted);
        // Snapping to the mesh may move a point out of the circle, so the distance is measured
        // again.
        if (found && Distance(XZ(*found), XZ(center)) <= maxRadius) {
            return found;
        }
    }
    return std::nullopt;
}

uint32_t NavigationMesh::AddBoxObstacle(float3 bmin, float3 bmax) {
    return AddObstacle({NavigationObstacle::Shape::Box, Bounds::FromMinMax(bmin, bmax)});
}

uint32_t NavigationMesh::AddRotBoxObstacle(float3 center, float3 halfExtents, float yRadians) {
    return AddObstacle({NavigationObstacle::Shape::TurnedBox, {center, halfExtents}, yRadians});
}

uint32_t NavigationMesh::AddCapsuleObstacle(float3 pos, float radius, float height) {
    return AddObstacle(
        {NavigationObstacle::Shape::Cylinder, {pos + k_Up * (height / 2), {radius, height / 2, radius}}});
}

uint32_t NavigationMesh::AddObstacle(const NavigationObstacle& obstacle) {
    // A NaN or an infinity in one of the numbers carries into the sum, so one test covers them
    // together.
    if (!m_Data || !std::isfinite(Length(obstacle.box.center) + Length(obstacle.box.extents) + obstacle.yRadians)) {
        return 0;
    }
    // The counter belongs to the mesh and not to its data, so ids are not repeated after another
    // `InitData`. The first is 1, as 0 means refusal.
    m_Data->tiles.AddObstacle(++m_LastObstacleId, obstacle);
    return m_LastObstacleId;
}

void NavigationMesh::RemoveObstacle(uint32_t obstacleId) {
    if (m_Data) {
        m_Data->tiles.RemoveObstacle(obstacleId);
    }
}

void NavigationMesh::Update() {
    if (m_Data) {
        m_Data->tiles.Update();
    }
}

void NavigationMesh::GetMeshInfo(const std::function<void(float3)>& addCorner,
                                 const std::function<void(float3, float3)>& addConnection) const {
    if (!m_Data) {
        return;
    }
    const dtNavMesh& mesh = m_Data->tiles.mesh();
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile& tile = *mesh.getTile(i);
        // A tile slot without a header is unused.
        for (int index = 0; tile.header && index < tile.header->polyCount; ++index) {
            const dtPoly& polygon = tile.polys[index];
            // Polygons are convex, so a fan from corner 0 covers them: five corners give (0, 1,
            // 2), (0, 2, 3) and (0, 3, 4).
            for (int last = 2; last < polygon.vertCount; ++last) {
                addCorner(CornerOf(tile, polygon, 0));
                addCorner(CornerOf(tile, polygon, last - 1));
                addCorner(CornerOf(tile, polygon, last));
            }
            VisitConnections(mesh, tile, index, addConnection);
        }
    }
}

} // namespace orrin::engine
