/*
 * Turns loose triangles into the bytes of a `NavigationFile` with the help of Recast. The corners
 * are checked and measured first; the baker then tests the settings, marks the triangles that are
 * flat enough to walk on, and goes over a grid of tiles. Each tile is rasterised, shrunk by the
 * agent's radius and split into storeys, which gather as layers in one file that is written at the
 * end. A failed requirement throws, so no partly baked mesh is returned.
 */
#include "engine/nav/NavigationBaker.h"

#include <numeric>

#include <recastnavigation/Recast.h>

#include "engine/io/Owned.h"
#include "engine/nav/NavigationFile.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

constexpr int k_TileSide = NavigationFile::k_TileSide;
/// Cells around a tile that are rasterised with it, beyond the agent's radius, so that its edges match its neighbours'.
constexpr int k_BorderMargin = 3;

void Require(bool condition, const char* problem) {
    if (!condition) {
        throw ArgumentOutOfRangeError(std::string("The navigation mesh cannot be baked: ") + problem + '.');
    }
}

Bounds BoundsOf(std::span<const float3> corners) {
    Require(!corners.empty() && corners.size() % 3 == 0, "it needs whole triangles");
    float3 min = corners.front();
    float3 max = min;
    for (const float3 corner : corners) {
        // One test covers three coordinates, as a NaN or an infinity in one of them reaches the
        // sum.
        Require(std::isfinite(LengthSquared(corner)), "a corner is not finite");
        min = Min(min, corner);
        max = Max(max, corner);
    }
    return Bounds::FromMinMax(min, max);
}

class Baker {
public:
    // The agent's height and radius round up and its climb rounds down, which keeps to the strict
    // side. With the defaults, 2 / 0.2 gives 10 cells, 0.5 / 0.2 gives 2 and 0.5 / 0.25 gives 2.
    Baker(std::span<const float3> corners, const Bounds& bounds, const NavigationSettings& settings)
        : m_Corners(corners),
          m_Bounds(bounds),
          m_Height(CeilToInt(settings.agentHeight / settings.cellHeight)),
          m_Climb(FloorToInt(settings.agentClimb / settings.cellHeight)),
          m_Radius(CeilToInt(settings.agentRadius / settings.cellSize)) {
        m_File.header = {.origin = bounds.min(),
                         .cellSize = settings.cellSize,
                         .cellHeight = settings.cellHeight,
                         .agentHeight = settings.agentHeight,
                         .agentClimb = settings.agentClimb};
        // There are no layers yet, so this puts just the header through the tests of a load, and
        // settings that loading would refuse fail before the work starts.
        Require(NavigationFile().Read(m_File.Write()) == NavigationStatus::Ok, "a setting is out of range");
        // The radius is not stored in the header, so the read above does not cover it. With cells
        // of 0.25 the limit of 47 cells is 11.75 units.
        Require(m_Radius >= 0 && m_Radius < k_TileSide, "the agent's radius does not suit the cell size");
        Require(bounds.size().y / settings.cellHeight < RC_SPAN_MAX_HEIGHT, "it is too tall for the cell height");
        MarkWalkableTriangles(settings.maxSlope);
    }

    Bytes Bake() {
        const float2 extent = XZ(m_Bounds.size()) / m_File.tileSize();
        // A partly filled tile counts as a whole one: 30 units over tiles of 12 make 2.5, so 3.
        const int2 tileCount(CeilToInt(extent.x), CeilToInt(extent.y));
        Require(Max(tileCount.x, tileCount.y) <= NavigationFile::k_MaxTilesAcross, "it is too wide for the cell size");
        for (int z = 0; z < tileCount.y; ++z) {
            for (int x = 0; x < tileCount.x; ++x) {
                BakeTile({x, z});
            }
        }
        return m_File.Write();
    }

private:
    int triangleCount() const { return static_cast<int>(m_Corners.size() / 3); }
    int border() const { return m_Radius + k_BorderMargin; }

    void MarkWalkableTriangles(float maxSlope) {
        std::vector<int> indices(m_Corners.size());
        std::iota(indices.begin(), indices.end(), 0);
        // The library writes just the areas of triangles that pass the slope test, so the others
        // must start as null. They are still rasterised and block the way.
        m_Areas.resize(triangleCount(), RC_NULL_AREA);
        rcMarkWalkableTriangles(&m_Context, maxSlope, &m_Corners.front().x, static_cast<int>(m_Corners.size()),
                                indices.data(), triangleCount(), m_Areas.data());
    }

    void BakeTile(int2 tile) {
        const Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
        const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open(rcAllocCompactHeightfield());
        const Owned<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet> storeys(rcAllocHeightfieldLayerSet());
        Rasterize(tile, Deref(solid));
        // The order matters: the agent's radius has to come off the open space before that is
        // split, because the layers take over the areas as they are then.
        Require(rcBuildCompactHeightfield(&m_Context, m_Height, m_Climb, *solid, Deref(open)) &&
                    rcErodeWalkableArea(&m_Context, m_Radius, *open) &&
                    rcBuildHeightfieldLayers(&m_Context, *open, border(), m_Height, Deref(storeys)),
                "a tile is too intricate");
        for (int storey = 0; storey < storeys->nlayers; ++storey) {
            AddLayer(tile, storey, storeys->layers[storey]);
        }
    }

    void Rasterize(int2 tile, rcHeightfield& solid) {
        const NavigationFile::Header& header = m_File.header;
        const int side = k_TileSide + 2 * border();
        // The box covers the tile and its border. With the defaults the border is 5 cells, so tile
        // 1 starts (48 - 5) * 0.25 = 10.75 from the origin and spans 58 cells to 25.25, around its
        // own 12 to 24.
        const float3 min = header.origin + FromXZ(float2(tile * k_TileSide - border()) * header.cellSize);
        const float3 max =
            FromXZ(XZ(min) + static_cast<float>(side) * header.cellSize, m_Bounds.max().y + header.cellHeight);
        Require(
            rcCreateHeightfield(&m_Context, solid, side, side, &min.x, &max.x, header.cellSize, header.cellHeight) &&
                rcRasterizeTriangles(&m_Context, &m_Corners.front().x, m_Areas.data(), triangleCount(), solid, m_Climb),
            "there is not enough memory");
        // This makes walkable what rises no more than a climb above walkable ground, such as a
        // kerb. The next two filters may take that away again, so it goes first.
        rcFilterLowHangingWalkableObstacles(&m_Context, m_Climb, solid);
        rcFilterLedgeSpans(&m_Context, m_Height, m_Climb, solid);
        rcFilterWalkableLowHeightSpans(&m_Context, m_Height, solid);
    }

    void AddLayer(int2 tile, int storey, const rcHeightfieldLayer& source) {
        Require(m_File.layers.size() < NavigationFile::k_MaxLayers, "it has too many tiles");
        NavigationFile::Layer& layer = m_File.layers.emplace_back();
        layer.tile = tile;
        layer.storey = storey;
        layer.minY = source.bmin[1];
        layer.maxY = source.bmax[1];
        std::copy_n(source.heights, layer.heights.size(), layer.heights.begin());
        std::copy_n(source.areas, layer.areas.size(), layer.areas.begin());
        std::copy_n(source.cons, layer.connections.size(), layer.connections.begin());
    }

    std::span<const float3> m_Corners;
    Bounds m_Bounds;
    /// The agent's measures in cells.
    int m_Height;
    int m_Climb;
    int m_Radius;
    std::vector<uint8_t> m_Areas;
    rcContext m_Context{false};
    NavigationFile m_File;
};

} // namespace

void NavigationSettings::Describe(TypeBuilder<NavigationSettings>& type) {
    type.Field("cellSize", &NavigationSettings::cellSize)
        .Field("cellHeight", &NavigationSettings::cellHeight)
        .Field("agentHeight", &NavigationSettings::agentHeight)
        .Field("agentRadius", &NavigationSettings::agentRadius)
        .Field("agentClimb", &NavigationSettings::agentClimb)
        .Field("maxSlope", &NavigationSettings::maxSlope);
}

BakedNavigation BakeNavigation(std::span<const float3> corners, const NavigationSettings& settings) {
    const Bounds ground = BoundsOf(corners);
    return {Baker(corners, ground, settings).Bake(),
            Bounds::FromMinMax(ground.min() - k_Up * settings.agentClimb, ground.max() + k_Up * settings.agentHeight)};
}

} // namespace orrin::engine
