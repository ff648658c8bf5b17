/*
 * Counts obstacles per tile and answers whether a counted tile lies under a rectangle, with both
 * sides turning rectangles into tiles by the same truncation.
 */
#include "world/decorations/ObstacleCell.h"

namespace orrin {

ObstacleCell::TileRange ObstacleCell::TilesUnder(float2 min, float2 max) const {
    const auto tileAt = [this](float2 position) {
        const float2 tile = (position - m_PositionMin) / k_TileSize;
        // The upper limit is the tile count itself, since `end` is exclusive. In a cell from 50 to
        // 100, the span 48 to 53.7 gives 0 and 3, which are the tiles 0 to 2.
        return glm::clamp(int2(ToInt(tile.x), ToInt(tile.y)), 0, k_TileCountRawCol);
    };
    return {tileAt(min), tileAt(max)};
}

void ObstacleCell::AddObstacle(float2 min, float2 max) {
    const TileRange tiles = TilesUnder(min, max);
    for (int32_t x = tiles.first.x; x < tiles.end.x; ++x) {
        for (int32_t y = tiles.first.y; y < tiles.end.y; ++y) {
            ++m_CellObstacledFlagBuffer[x][y];
        }
    }
}

bool ObstacleCell::IsObstacle(float2 min, float2 max) const {
    const TileRange tiles = TilesUnder(min, max);
    for (int32_t x = tiles.first.x; x < tiles.end.x; ++x) {
        for (int32_t y = tiles.first.y; y < tiles.end.y; ++y) {
            if (m_CellObstacledFlagBuffer[x][y] != 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace orrin
