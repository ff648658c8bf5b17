/*
 * Keeps the obstruction bits and forest flags by cell index and derives a cell's neighbours from
 * them. The rectangle edits go through `ForEachIn`, which confines them to the grid.
 */
#include "sim/path/GridBase.h"

#include <algorithm>
#include <span>

#include "sim/path/PathFindHelp.h"

namespace orrin::AStar {

// The product is formed in 64 bits, so 70000 by 70000 reaches the check as 4,900,000,000 and not
// wrapped.
GridBase::GridBase(uint32_t width, uint32_t height, int weightHorizontal, int weightDiagonal)
    : m_Mask(std::make_shared<std::vector<int>>(CheckIndex(uint64_t{width} * height, INT32_MAX))),
      m_WeightHorizontal(weightHorizontal),
      m_WeightDiagonal(weightDiagonal),
      m_Width(width),
      m_Height(height) {}

NeighborList GridBase::Neighbors(int2 cell, int masks) const {
    using Steps = std::span<const int2>;
    NeighborList neighbors;
    for (const int2 step : m_WeightDiagonal > 0 ? Steps(PathFindHelp::DIRS) : Steps(PathFindHelp::DIRS_NORMAL)) {
        // Passing true admits obstructed forests, which the search then makes dear.
        if (Passable(cell + step, masks, true)) {
            neighbors.Add(cell + step);
        }
    }
    return neighbors;
}

void GridBase::RemoveAllObstruct() {
    std::ranges::fill(*m_Mask, 0);
}

void GridBase::Clear() {
    RemoveAllObstruct();
    m_Forest->Clear();
}

void GridBase::Obstruct(int2 first, Extent extent, MaskType type, bool asForest) {
    ForEachIn(first, extent, [&](int index) {
        At(*m_Mask, index) |= MaskOf(type);
        if (asForest) {
            m_Forest->Add(index);
        }
    });
}

void GridBase::Unobstruct(int2 first, Extent extent, MaskType type) {
    ForEachIn(first, extent, [&](int index) { At(*m_Mask, index) &= ~MaskOf(type); });
}

// Assigns the contents and not the pointers, so later edits to either grid stay apart.
void GridBase::CopyCellsOf(const GridBase& other) {
    m_WeightHorizontal = other.m_WeightHorizontal;
    m_WeightDiagonal = other.m_WeightDiagonal;
    m_Width = other.m_Width;
    m_Height = other.m_Height;
    *m_Mask = *other.m_Mask;
    *m_Forest = *other.m_Forest;
}

template <class Change>
void GridBase::ForEachIn(int2 first, Extent extent, Change change) {
    if (!InBounds(first)) {
        return;
    }
    // On a grid 10 wide, a start at x 8 with a width of 5 is cut to 2. The subtraction cannot
    // wrap, because `first` is known to be inside.
    const int2 end = first + int2(glm::min(extent, Extent(m_Width, m_Height) - Extent(first)));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            change(GetIndex(x, y));
        }
    }
}

} // namespace orrin::AStar
