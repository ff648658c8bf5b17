/*
 * Keeps a Detour mesh in step with baked layers and a changing set of obstacles. Loading builds
 * mesh tiles from the layers; adding or removing an obstacle merely records it and marks the
 * layers it touches, and `Update` builds those again. A build takes the baked cells, blocks those
 * under obstacles, and turns the rest into regions, outlines and polygons. The layers stay as they
 * were baked, so removing an obstacle brings the ground back.
 */
#include "engine/nav/NavigationTiles.h"

#include <algorithm>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

namespace orrin::engine {
namespace {

/// What a polygon's reference has for numbering tiles and polygons together.
constexpr uint32_t k_MaxPolygons = 1 << 22;
/// How far an outline may stray from its cells, in cells.
constexpr float k_MaxOutlineError = 1.3f;
// Detour's default filter turns away polygons without flags, so each one needs at least one bit to
// be found.
constexpr unsigned short k_WalkableFlag = 1;

/// A structure of the tile builder, with the allocator that frees it.
template <class T, auto Allocate, auto Free>
struct Scratch : NonCopyable {
    ~Scratch() { Free(&allocator, value); }

    dtTileCacheAlloc allocator;
    T* value = Allocate(&allocator);
};

using Outlines = Scratch<dtTileCacheContourSet, dtAllocTileCacheContourSet, dtFreeTileCacheContourSet>;
using Polygons = Scratch<dtTileCachePolyMesh, dtAllocTileCachePolyMesh, dtFreeTileCachePolyMesh>;

} // namespace

NavigationTiles::NavigationTiles() : m_Mesh(std::make_unique<dtNavMesh>()) {}

NavigationTiles::~NavigationTiles() = default;

NavigationStatus NavigationTiles::Load(std::span<const uint8_t> bytes) {
    if (const NavigationStatus status = m_File.Read(bytes); status != NavigationStatus::Ok) {
        return status;
    }
    const float3 origin = m_File.header.origin;
    // Powers of two use the 22 bits fully: 100 layers give 128 tiles of 32768 polygons, 7 + 15
    // bits. Taking 100 as it is would give 41943 polygons, which need 16 bits, and `init` refuses
    // numbers that leave too few bits of a reference over.
    const uint32_t maxTiles = std::bit_ceil(m_File.header.layerCount);
    const dtNavMeshParams params{.orig = {origin.x, origin.y, origin.z},
                                 .tileWidth = m_File.tileSize(),
                                 .tileHeight = m_File.tileSize(),
                                 .maxTiles = static_cast<int>(maxTiles),
                                 .maxPolys = static_cast<int>(k_MaxPolygons / maxTiles)};
    if (dtStatusFailed(m_Mesh->init(&params))) {
        return NavigationStatus::TooComplex;
    }
    m_Bounds = {origin};
    for (Layer& layer : m_File.layers) {
        if (!BuildTile(layer)) {
            return NavigationStatus::TooComplex;
        }
        m_Bounds.Merge(BoundsOf(layer));
    }
    return NavigationStatus::Ok;
}

void NavigationTiles::AddObstacle(uint32_t id, const NavigationObstacle& obstacle) {
    // The id must be new: another obstacle under a used one would not mark the layers around the
    // old box.
    m_Obstacles[id] = obstacle;
    MarkStale(obstacle);
}

void NavigationTiles::RemoveObstacle(uint32_t id) {
    // An unknown id gives an empty handle and changes nothing. Otherwise the extracted node still
    // holds the obstacle, which tells which layers to mark.
    if (const auto removed = m_Obstacles.extract(id)) {
        MarkStale(removed.mapped());
    }
}

void NavigationTiles::Update() {
    // A layer is in the list once, however many obstacles changed on it, so one update builds it
    // once.
    for (const size_t index : m_Stale) {
        BuildTile(m_File.layers[index]);
    }
    m_Stale.clear();
}

Bounds NavigationTiles::BoundsOf(const Layer& layer) const {
    const float2 min = XZ(m_File.header.origin) + float2(layer.tile) * m_File.tileSize();
    return Bounds::FromMinMax(FromXZ(min, layer.minY), FromXZ(min + m_File.tileSize(), layer.maxY));
}

bool NavigationTiles::Touches(const NavigationObstacle& obstacle, const Layer& layer) const {
    // Far enough for any turn of it, and for the cells that carving rounds out to.
    const float3 half = obstacle.box.extents;
    // Half extents of 3 and 4 with cells of 0.25 reach 5 + 0.5 = 5.5, whichever way the box is
    // turned.
    const float2 reach(Length(XZ(half)) + 2 * m_File.header.cellSize);
    return BoundsOf(layer).Overlaps({obstacle.box.center, FromXZ(reach, half.y + m_File.header.cellHeight)});
}

void NavigationTiles::MarkStale(const NavigationObstacle& obstacle) {
    for (size_t i = 0; i < m_File.layers.size(); ++i) {
        if (Touches(obstacle, m_File.layers[i]) && std::ranges::find(m_Stale, i) == m_Stale.end()) {
            m_Stale.push_back(i);
        }
    }
}

bool NavigationTiles::BuildTile(Layer& layer) {
    // Detour refuses a tile where one already lies, so the old one goes first. On the first build
    // there is none, and removing reference 0 does nothing.
    m_Mesh->removeTile(m_Mesh->getTileRefAt(layer.tile.x, layer.tile.y, layer.storey), nullptr, nullptr);

    dtTileCacheLayerHeader header{};
    header.width = header.height = NavigationFile::k_TileSide;
    // Carving writes into this copy, because the next build needs the baked areas again.
    Layer::Cells areas = layer.areas;
    Layer::Cells regions{};
    dtTileCacheLayer cells{&header, 0, layer.heights.data(), areas.data(), layer.connections.data(), regions.data()};
    for (const auto& [id, obstacle] : m_Obstacles) {
        if (Touches(obstacle, layer)) {
            Carve(obstacle, layer, cells);
        }
    }

    const int climb = ToInt(m_File.header.agentClimb / m_File.header.cellHeight);
    dtTileCacheAlloc allocator;
    const Outlines outlines;
    const Polygons polygons;
    // A layer that yields no polygons, such as one fully covered by obstacles, counts as built and
    // has no tile.
    return dtStatusSucceed(dtBuildTileCacheRegions(&allocator, cells, climb)) &&
           dtStatusSucceed(dtBuildTileCacheContours(&allocator, cells, climb, k_MaxOutlineError, *outlines.value)) &&
           dtStatusSucceed(dtBuildTileCachePolyMesh(&allocator, *outlines.value, *polygons.value)) &&
           (polygons.value->npolys == 0 || AddTile(layer, *polygons.value));
}

void NavigationTiles::Carve(const NavigationObstacle& obstacle, const Layer& layer, dtTileCacheLayer& cells) const {
    // Cell heights count from the layer's `minY`, so this is the layer's own corner and not the
    // origin of the grid.
    const float3 origin = BoundsOf(layer).min();
    const float size = m_File.header.cellSize;
    const float height = m_File.header.cellHeight;
    // The cells lie up to one cell height above the ground, where a flat obstacle would miss them.
    const Bounds box = Bounds::FromMinMax(obstacle.box.min(), obstacle.box.max() + k_Up * height);
    const float3 min = box.min();
    const float3 max = box.max();
    switch (obstacle.shape) {
        case NavigationObstacle::Shape::Box:
            dtMarkBoxArea(cells, &origin.x, size, height, &min.x, &max.x, DT_TILECACHE_NULL_AREA);
            break;
        case NavigationObstacle::Shape::TurnedBox: {
            // The library wants half the sine and cosine of the turn, with the sine negated: no
            // turn gives (0, 0.5), a quarter turn (-0.5, 0).
            const float2 turn = 0.5f * float2(-std::sin(obstacle.yRadians), std::cos(obstacle.yRadians));
            dtMarkBoxArea(cells, &origin.x, size, height, &box.center.x, &box.extents.x, &turn.x,
                          DT_TILECACHE_NULL_AREA);
            break;
        }
        case NavigationObstacle::Shape::Cylinder: {
            const float3 foot = FromXZ(XZ(box.center), min.y);
            dtMarkCylinderArea(cells, &origin.x, size, height, &foot.x, box.extents.x, box.size().y,
                               DT_TILECACHE_NULL_AREA);
            break;
        }
    }
}

bool NavigationTiles::AddTile(const Layer& layer, const dtTileCachePolyMesh& polygons) {
    std::fill_n(polygons.flags, polygons.npolys, k_WalkableFlag);
    const Bounds bounds = BoundsOf(layer);
    const float3 min = bounds.min();
    const float3 max = bounds.max();
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.tileX = layer.tile.x;
    params.tileY = layer.tile.y;
    params.tileLayer = layer.storey;
    std::copy_n(&min.x, 3, params.bmin);
    std::copy_n(&max.x, 3, params.bmax);
    params.walkableHeight = m_File.header.agentHeight;
    params.walkableClimb = m_File.header.agentClimb;
    params.cs = m_File.header.cellSize;
    params.ch = m_File.header.cellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    // A reference has room for `maxPolys` polygons in a tile, which is 256 with 16384 layers; more
    // would run into the bits of the tile's number.
    const bool isAdded = polygons.npolys <= m_Mesh->getParams()->maxPolys &&
                         dtCreateNavMeshData(&params, &data, &size) &&
                         dtStatusSucceed(m_Mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    // Once added, `data` belongs to the mesh, which frees it with the tile. After a failure it is
    // still ours, and null if it was not created.
    if (!isAdded) {
        dtFree(data);
    }
    return isAdded;
}

} // namespace orrin::engine
