#pragma once

#include <memory>

#include "sim/path/CellSet.h"
#include "sim/path/GraphInerface.h"

namespace orrin::AStar {

/// What the grids share: the cells' masks and the forests. A forest cell can be crossed whatever its mask says, at a
/// price. A copy shares both with its original. Changes outside the grid are ignored.
class GridBase : public GraphInerface {
public:
    int WeightHorizontal() const final { return m_WeightHorizontal; }
    void SetWeightHorizontal(int weight) final { m_WeightHorizontal = weight; }
    int WeightDiagonal() const final { return m_WeightDiagonal; }
    void SetWeightDiagonal(int weight) final { m_WeightDiagonal = weight; }
    /// Changing a side resizes neither `Mask` nor `CostSoFar`.
    uint32_t Width() const final { return m_Width; }
    void SetWidth(uint32_t width) final { m_Width = width; }
    uint32_t Height() const final { return m_Height; }
    void SetHeight(uint32_t height) final { m_Height = height; }

    CellMap& ComeFrom() final { return m_ComeFrom; }
    std::vector<uint32_t>& CostSoFar() final { return m_CostSoFar; }
    std::vector<int>& Mask() final { return *m_Mask; }
    PriorityQueue& CustomQueue() final { return m_CustomQueue; }

    /// Wraps for a cell far outside the grid.
    int GetIndex(int x, int y) const final {
        return static_cast<int>(static_cast<uint32_t>(x) + static_cast<uint32_t>(y) * m_Width);
    }

    bool InBounds(int2 cell) const {
        return static_cast<uint32_t>(cell.x) < m_Width && static_cast<uint32_t>(cell.y) < m_Height;
    }

    /// False outside the grid. An obstructed cell is passable only as a forest, and only with `containForest`.
    bool Passable(int2 cell, int masks, bool containForest = false) const {
        return InBounds(cell) && (!IsObjstruct(cell, masks) || (containForest && IsForest(cell)));
    }
    bool Passable(int2 cell, MaskType type, bool containForest = false) const {
        return Passable(cell, MaskOf(type), containForest);
    }
    template <class Kinds>
    bool Passable(int x, int y, Kinds kinds, bool containForest = false) const {
        return Passable(int2(x, y), kinds, containForest);
    }

    bool IsObjstruct(int2 cell, int masks) const { return (At(*m_Mask, GetIndex(cell.x, cell.y)) & masks) != 0; }
    bool IsObjstruct(int2 cell, MaskType type) const { return IsObjstruct(cell, MaskOf(type)); }

    NeighborList Neighbors(int2 cell, int masks) const final;

    /// Makes the cell a forest too, so it becomes dear rather than blocked. To block it, write to `Mask`.
    void AddObstruct(int x, int y, MaskType type) { Obstruct({x, y}, {1, 1}, type, true); }
    /// The cell stays a forest.
    void RemoveObstruct(int x, int y, MaskType type) { Unobstruct({x, y}, {1, 1}, type); }
    /// Every mask; the forests stay.
    void RemoveAllObstruct();
    /// Every mask and every forest.
    void Clear();

    /// Takes on another grid's size, weights, masks and forests, sharing nothing with it.
    void CopyCellsOf(const GridBase& other);

protected:
    using Extent = glm::uvec2;

    GridBase(uint32_t width, uint32_t height, int weightHorizontal, int weightDiagonal);

    uint32_t StepCost(int2 a, int2 b) const {
        const bool isDiagonal = m_WeightDiagonal > 0 && glm::abs(b - a) == int2(1);
        return static_cast<uint32_t>(isDiagonal ? m_WeightDiagonal : m_WeightHorizontal);
    }

    bool IsForest(int2 cell) const { return m_Forest->Contains(GetIndex(cell.x, cell.y)); }

    /// These do nothing unless `first` is inside the grid, and stop at its edge.
    void Obstruct(int2 first, Extent extent, MaskType type, bool asForest);
    void Unobstruct(int2 first, Extent extent, MaskType type);

    std::shared_ptr<std::vector<int>> m_Mask;
    std::shared_ptr<CellSet> m_Forest = std::make_shared<CellSet>();

private:
    template <class Change>
    void ForEachIn(int2 first, Extent extent, Change change);

    int m_WeightHorizontal;
    int m_WeightDiagonal;
    uint32_t m_Width;
    uint32_t m_Height;
    CellMap m_ComeFrom;
    std::vector<uint32_t> m_CostSoFar;
    PriorityQueue m_CustomQueue;
};

} // namespace orrin::AStar
