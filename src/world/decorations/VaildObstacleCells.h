#pragma once

#include <vector>

#include "world/decorations/ObstacleCell.h"

namespace orrin {

/// The raster of the obstacles in a window of cells. Only cells that an obstacle touches are stored, because the window
/// of a camera that looks at the horizon has no useful limit.
class VaildObstacleCells {
public:
    /// Empties it, keeping its memory. Both bounds are cells of the window.
    void Reset(int2 cellIndexMin, int2 cellIndexMax);

    /// What lies outside the window is dropped.
    void AddObstacle(float2 min, float2 max);
    /// Any thread.
    bool IsObstacle(float2 min, float2 max) const;

private:
    struct Place {
        std::pair<int32_t, int32_t> cellIndex;
        size_t slot;
    };

    std::vector<Place>::const_iterator FirstPlaceFrom(int2 cellIndex) const;
    ObstacleCell& CreateCell(int2 cellIndex);

    int2 m_CellIndexMin{};
    int2 m_CellIndexMax{};
    std::vector<ObstacleCell> m_Cells;
    /// Sorted by cell index.
    std::vector<Place> m_Places;
};

} // namespace orrin
