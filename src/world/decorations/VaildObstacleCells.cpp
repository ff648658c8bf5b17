/*
 * Keeps a sparse grid of obstacle cells, made on demand, and answers whether a rectangle meets an
 * obstacle. `Reset` sets the window, `AddObstacle` then fills it, and queries must wait until that
 * is done, since filling can move the elements of both vectors. `m_Places` is the sorted index,
 * whose slots point into the unsorted `m_Cells`.
 */
#include "world/decorations/VaildObstacleCells.h"

#include <algorithm>

namespace orrin {

void VaildObstacleCells::Reset(int2 cellIndexMin, int2 cellIndexMax) {
    m_CellIndexMin = cellIndexMin;
    m_CellIndexMax = cellIndexMax;
    m_Cells.clear();
    m_Places.clear();
}

void VaildObstacleCells::AddObstacle(float2 min, float2 max) {
    const int2 first = Max(ObstacleCell::PositionToCellIndex(min), m_CellIndexMin);
    const int2 last = Min(ObstacleCell::PositionToCellIndex(max), m_CellIndexMax);
    // Wide counters, since the last index may be the greatest there is.
    for (int64_t x = first.x; x <= last.x; ++x) {
        for (int64_t y = first.y; y <= last.y; ++y) {
            CreateCell(int2(x, y)).AddObstacle(min, max);
        }
    }
}

bool VaildObstacleCells::IsObstacle(float2 min, float2 max) const {
    const int2 first = ObstacleCell::PositionToCellIndex(min);
    const int2 last = ObstacleCell::PositionToCellIndex(max);
    // The walk also meets cells beside the rectangle, which find no tile under it.
    const std::pair end(last.x, last.y);
    // Places are ordered by x and then y, so between the cells (0, 0) and (1, 1) the walk also
    // passes (0, 5).
    for (auto place = FirstPlaceFrom(first); place != m_Places.end() && place->cellIndex <= end; ++place) {
        if (m_Cells[place->slot].IsObstacle(min, max)) {
            return true;
        }
    }
    return false;
}

std::vector<VaildObstacleCells::Place>::const_iterator VaildObstacleCells::FirstPlaceFrom(int2 cellIndex) const {
    return std::ranges::lower_bound(m_Places, std::pair(cellIndex.x, cellIndex.y), {}, &Place::cellIndex);
}

ObstacleCell& VaildObstacleCells::CreateCell(int2 cellIndex) {
    const std::pair key(cellIndex.x, cellIndex.y);
    const auto place = FirstPlaceFrom(cellIndex);
    if (place != m_Places.end() && place->cellIndex == key) {
        return m_Cells[place->slot];
    }
    // The size is read before the cell is appended, which makes it the new cell's slot. The
    // reference returned lasts until the next cell is made, as the vector may grow.
    m_Places.insert(place, {key, m_Cells.size()});
    return m_Cells.emplace_back(cellIndex);
}

} // namespace orrin
