#pragma once

#include "sim/path/GridBase.h"

namespace orrin::AStar {

/// The grid for `AStarSearch::FindPath`. It serves one search at a time.
class SquareGrid final : public GridBase, NonCopyable {
public:
    /// The extra cost of stepping onto a forest.
    static constexpr uint32_t WeightForest = 100;

    SquareGrid(uint32_t width, uint32_t height, int weightHorizontal, int weightDiagonal)
        : GridBase(width, height, weightHorizontal, weightDiagonal) {
        CostSoFar().resize(Mask().size());
    }

    CellSet& Forests() { return *m_Forest; }

    uint32_t Cost(int2 a, int2 b) const override { return StepCost(a, b) + (IsForest(b) ? WeightForest : 0); }

    using GridBase::AddObstruct;
    /// A rectangle of cells, which become forests too.
    void AddObstruct(uint32_t x, uint32_t y, uint32_t width, uint32_t height, MaskType type) {
        Obstruct({x, y}, {width, height}, type, true);
    }
};

} // namespace orrin::AStar
