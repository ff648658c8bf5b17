#pragma once

#include <map>
#include <memory>

#include "engine/math/Bounds.h"
#include "engine/nav/NavigationFile.h"

class dtNavMesh;
struct dtTileCacheLayer;
struct dtTileCachePolyMesh;

namespace orrin::engine {

/// A hole in a navigation mesh, wherever the ground passes through it.
struct NavigationObstacle {
    enum class Shape { Box, TurnedBox, Cylinder };

    Shape shape = Shape::Box;
    /// Before it is turned. A cylinder stands upright in it.
    Bounds box;
    float yRadians = 0;
};

/// Keeps the polygons of a navigation file in step with its obstacles. It drives the library's tile builder itself,
/// because the library's own cache drops changes beyond 64 tiles at a time or 8 for one obstacle.
class NavigationTiles : NonCopyable {
public:
    NavigationTiles();
    ~NavigationTiles();

    /// Once. After a failure nothing else may be called.
    NavigationStatus Load(std::span<const uint8_t> bytes);

    const dtNavMesh& mesh() const { return *m_Mesh; }
    /// Around all tiles.
    const Bounds& bounds() const { return m_Bounds; }

    void AddObstacle(uint32_t id, const NavigationObstacle& obstacle);
    void RemoveObstacle(uint32_t id);
    /// Builds the tiles again whose obstacles have changed. One that has become too intricate cannot be walked on.
    void Update();

private:
    using Layer = NavigationFile::Layer;

    Bounds BoundsOf(const Layer& layer) const;
    bool Touches(const NavigationObstacle& obstacle, const Layer& layer) const;
    void MarkStale(const NavigationObstacle& obstacle);
    bool BuildTile(Layer& layer);
    void Carve(const NavigationObstacle& obstacle, const Layer& layer, dtTileCacheLayer& cells) const;
    bool AddTile(const Layer& layer, const dtTileCachePolyMesh& polygons);

    NavigationFile m_File;
    Bounds m_Bounds;
    std::unique_ptr<dtNavMesh> m_Mesh;
    std::map<uint32_t, NavigationObstacle> m_Obstacles;
    /// Indices of layers.
    std::vector<size_t> m_Stale;
};

} // namespace orrin::engine
