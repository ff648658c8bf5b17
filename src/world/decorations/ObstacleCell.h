#pragma once

#include <array>

#include "engine/math/Vector.h"

namespace orrin {

/// A square of the ground whose tiles count the obstacles over them. Positions are world x and z. A rectangle's tiles
/// are truncated at both ends, so one that lies inside a single tile covers none.
class ObstacleCell {
public:
    static constexpr float k_TileSize = 1;
    static constexpr int32_t k_TileCountRawCol = 50;
    static constexpr float k_CellSize = k_TileSize * k_TileCountRawCol;

    static int2 PositionToCellIndex(float2 position) {
        return {FloorToInt(position.x / k_CellSize), FloorToInt(position.y / k_CellSize)};
    }

    explicit ObstacleCell(int2 cellIndex) : m_PositionMin(float2(cellIndex) * k_CellSize) {}

    void AddObstacle(float2 min, float2 max);
    bool IsObstacle(float2 min, float2 max) const;

private:
    /// `end` is not part of it.
    struct TileRange {
        int2 first;
        int2 end;
    };

    TileRange TilesUnder(float2 min, float2 max) const;

    float2 m_PositionMin;
    /// By x, then z. They wrap at 256.
    std::array<std::array<uint8_t, k_TileCountRawCol>, k_TileCountRawCol> m_CellObstacledFlagBuffer{};
};

} // namespace orrin
