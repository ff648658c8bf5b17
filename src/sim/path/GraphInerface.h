#pragma once

#include <array>
#include <memory>
#include <vector>

#include "sim/path/CellMap.h"
#include "sim/path/PriorityQueue.h"

namespace orrin::AStar {

/// The kinds of obstruction. Each value is the number of its bit in a cell's mask.
enum class MaskType { Building = 1, Range, Block, Other };

/// The set of kinds that holds only this one.
constexpr int MaskOf(MaskType type) {
    return static_cast<int>(1u << (static_cast<int>(type) & 31));
}

/// The cells next to one cell, at most eight.
class NeighborList {
public:
    void Add(int2 cell) { At(m_Cells, m_Count++) = cell; }

    const int2* begin() const { return m_Cells.data(); }
    const int2* end() const { return m_Cells.data() + m_Count; }

private:
    std::array<int2, 8> m_Cells;
    size_t m_Count = 0;
};

/// A grid of cells, with the working memory of a search.
class IGraphInerface {
public:
    virtual ~IGraphInerface() = default;

    /// The cost of a straight step; it must not be negative.
    virtual int WeightHorizontal() const = 0;
    virtual void SetWeightHorizontal(int weight) = 0;
    /// The cost of a diagonal step; there are none unless it is positive.
    virtual int WeightDiagonal() const = 0;
    virtual void SetWeightDiagonal(int weight) = 0;
    virtual uint32_t Width() const = 0;
    virtual void SetWidth(uint32_t width) = 0;
    virtual uint32_t Height() const = 0;
    virtual void SetHeight(uint32_t height) = 0;

    virtual uint32_t Cost(int2 a, int2 b) const = 0;
    virtual int GetIndex(int x, int y) const = 0;

    /// By cell index: the cell it was reached from, the cost of the best known way, and its obstruction bits.
    virtual CellMap& ComeFrom() = 0;
    virtual std::vector<uint32_t>& CostSoFar() = 0;
    virtual std::vector<int>& Mask() = 0;
    virtual PriorityQueue& CustomQueue() = 0;
};

/// A grid that `AStarSearch` can search.
class GraphInerface : public IGraphInerface {
public:
    /// Those that the kinds in `masks` do not block.
    virtual NeighborList Neighbors(int2 cell, int masks) const = 0;
};

} // namespace orrin::AStar
