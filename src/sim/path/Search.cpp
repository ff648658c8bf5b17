/*
 * Runs an A* search over a grid and reads the path back from it. Both forms of `Explore` wrap
 * their graph in a terrain, which numbers cells and lists steps, and hand it to the one loop in
 * `Spread`. The results stay in the graph: `CostSoFar` and `ComeFrom` are written during the
 * search, and `PrependPath` follows `ComeFrom` afterwards. Neither `Explore` clears what an
 * earlier search left, so `ForgetLastSearch` has to run before each new one.
 */
#include "sim/path/Search.h"

#include <algorithm>

#include "sim/path/PathFindHelp.h"

namespace orrin::AStar::Search {
namespace {

/// Any graph, through its virtual functions and with every index checked.
struct AnyTerrain {
    int IndexOf(int2 cell) const {
        return static_cast<int>(CheckIndex(graph.GetIndex(cell.x, cell.y), graph.CostSoFar().size()));
    }

    template <class Visit>
    void ForEachStep(int2 cell, Visit visit) const {
        // The masks go to `Neighbors`, so whatever it yields counts as passable here. It may yield
        // no more steps than `PathFindHelp::DIRS` has, the room in `PromisingWays`.
        for (const int2 next : graph.Neighbors(cell, masks)) {
            visit(next, graph.Cost(cell, next), true);
        }
    }

    GraphInerface& graph;
    int masks;
};

/// A grid whose arrays have been checked, as a few plain values that can stay in registers. Without forests it reads
/// only the masks.
template <const auto& Steps, bool HasForests>
struct FlatTerrain {
    FlatTerrain(SquareGrid& grid, int blockingMasks, uint32_t weightForest)
        : mask(grid.Mask().data()),
          forest(grid.Forests().Flags(grid.Mask().size())),
          width(grid.Width()),
          height(grid.Height()),
          straightWeight(grid.WeightHorizontal()),
          diagonalWeight(grid.WeightDiagonal()),
          forestWeight(weightForest),
          masks(blockingMasks) {}

    // Unchecked, so the cell must be inside the grid. `ForEachStep` tests its cells first, and the
    // start relies on the promise in `Query`.
    int IndexOf(int2 cell) const { return cell.x + cell.y * static_cast<int>(width); }

    template <class Visit>
    void ForEachStep(int2 cell, Visit visit) const {
#pragma GCC unroll 8
        for (const int2 step : Steps) {
            // One unsigned comparison covers both edges: -1 becomes 4294967295, which is not below
            // any width.
            if (const int2 next = cell + step;
                static_cast<uint32_t>(next.x) < width && static_cast<uint32_t>(next.y) < height) {
                const int index = IndexOf(next);
                const uint32_t weight = step.x != 0 && step.y != 0 ? diagonalWeight : straightWeight;
                const bool isClear = (mask[index] & masks) == 0;
                if constexpr (HasForests) {
                    // A forest flag opens a cell even where the mask blocks it, at a price: with a
                    // flag of 1, a step of 10 and a forest weight of 100 cost 110.
                    visit(next, weight + forest[index] * forestWeight, isClear | forest[index]);
                } else {
                    visit(next, weight, isClear);
                }
            }
        }
    }

    const int* mask;
    const uint8_t* forest;
    uint32_t width;
    uint32_t height;
    uint32_t straightWeight;
    uint32_t diagonalWeight;
    uint32_t forestWeight;
    int masks;
};

struct Way {
    int2 cell;
    uint32_t cost;
};

/// The steps from one cell that may be better than the known ways to their cells. No processor can predict which those
/// are, so they are picked without a branch.
class PromisingWays {
public:
    template <class Terrain>
    PromisingWays(const Terrain& terrain, int2 from, const uint32_t* costSoFar) {
        const uint32_t costHere = costSoFar[terrain.IndexOf(from)];
        terrain.ForEachStep(from, [&](int2 next, uint32_t stepCost, bool isPassable) {
            const uint32_t cost = costHere + stepCost;
            // Every step is written, but the count moves on only for a promising one, so the next
            // step overwrites a rejected one. The slot is never past the end, as at most
            // `DIRS.size()` steps come.
            m_Ways[m_Count] = {next, cost};
            // The 0 of a cell that has not been reached wraps, and so lets every cost pass.
            m_Count += isPassable & (cost <= costSoFar[terrain.IndexOf(next)] - 1);
        });
    }

    const Way* begin() const { return m_Ways.data(); }
    const Way* end() const { return m_Ways.data() + m_Count; }

private:
    std::array<Way, PathFindHelp::DIRS.size()> m_Ways;
    size_t m_Count = 0;
};

template <class Terrain>
bool Spread(const Terrain& terrain, IGraphInerface& graph, const Query& query, PriorityQueue& open) {
    CellMap& comeFrom = graph.ComeFrom();
    uint32_t* costSoFar = graph.CostSoFar().data();

    open.Enqueue(query.start, 0);
    // The start is its own predecessor. That marks it as reached although its cost stays 0, and so
    // keeps other cells from claiming it.
    comeFrom.Set(terrain.IndexOf(query.start), query.start);
    while (open.Count() > 0) {
        const int2 current = open.Dequeue();
        // The test waits until the end is taken from the queue. When it is first reached, a
        // cheaper way to it may still be open.
        if (current == query.end) {
            return true;
        }
        for (const Way way : PromisingWays(terrain, current, costSoFar)) {
            // A cell that was reached for nothing has the cost 0 too.
            const int index = terrain.IndexOf(way.cell);
            // The picking above lets through every cell whose cost is 0, so the map has to tell an
            // unreached one from one that was reached for nothing.
            if (costSoFar[index] == 0 ? !comeFrom.Find(index) : way.cost < costSoFar[index]) {
                costSoFar[index] = way.cost;
                // A cost of 20, a heuristic weight of 10 and 3 cells to go make a priority of 50.
                // A cell whose cost drops is queued again while its older entry stays; that one is
                // harmless, since the cost is read from `costSoFar` when the cell is taken, and so
                // finds nothing cheaper.
                open.Enqueue(way.cell, way.cost + query.heuristicWeight * ManhattanDistance(way.cell, query.end));
                comeFrom.Set(index, current);
            }
        }
    }
    return false;
}

template <class Terrain>
[[gnu::flatten]] bool ExploreOn(const Terrain terrain, IGraphInerface& graph, const Query query) {
    // The flat terrain holds the weights as unsigned values, where -1 would be an enormous cost.
    if (graph.WeightHorizontal() < 0) {
        throw ArgumentOutOfRangeError("A step cannot have a negative cost.");
    }
    // Borrowed for the search: on the stack it is reached without a pointer, and the loop is short of registers.
    PriorityQueue open = std::move(graph.CustomQueue());
    const bool hasArrived = Spread(terrain, graph, query, open);
    // After an arrival the queue still holds open cells. They go back with it, and
    // `ForgetLastSearch` empties it while keeping the memory of its levels.
    graph.CustomQueue() = std::move(open);
    return hasArrived;
}

template <bool HasForests>
bool ExploreFlat(SquareGrid& grid, const Query& query, uint32_t forestWeight) {
    // Only a positive diagonal weight selects `DIRS`, so a negative one never enters those steps
    // as a huge unsigned cost.
    if (grid.WeightDiagonal() > 0) {
        return ExploreOn(FlatTerrain<PathFindHelp::DIRS, HasForests>(grid, query.masks, forestWeight), grid, query);
    }
    return ExploreOn(FlatTerrain<PathFindHelp::DIRS_NORMAL, HasForests>(grid, query.masks, forestWeight), grid, query);
}

} // namespace

bool IsInside(const IGraphInerface& graph, int2 cell) {
    // The tests against 0 are needed, since `std::cmp_less` compares true values and would accept
    // -1.
    return cell.x >= 0 && cell.y >= 0 && std::cmp_less(cell.x, graph.Width()) && std::cmp_less(cell.y, graph.Height());
}

// The three belong together: an unreached cell is one with the cost 0 and no entry in `ComeFrom`,
// and cells left in the queue would be expanded as part of the next search.
void ForgetLastSearch(IGraphInerface& graph) {
    graph.ComeFrom().Clear();
    std::ranges::fill(graph.CostSoFar(), 0);
    graph.CustomQueue().Clear();
}

bool Explore(GraphInerface& graph, const Query& query) {
    return ExploreOn(AnyTerrain{graph, query.masks}, graph, query);
}

bool Explore(SquareGrid& grid, const Query& query, uint32_t forestWeight) {
    // One check of the last index stands in for a check at every step: a grid of 100 by 50 needs
    // 4999 to be valid in both arrays. The product is taken in 64 bits so that it cannot overflow,
    // and for a grid without cells 0 - 1 wraps to a value that is no index at all.
    CheckIndex(uint64_t{grid.Width()} * grid.Height() - 1, std::min(grid.Mask().size(), grid.CostSoFar().size()));
    return grid.Forests().IsEmpty() ? ExploreFlat<false>(grid, query, forestWeight)
                                    : ExploreFlat<true>(grid, query, forestWeight);
}

// Call it only after `Explore` has answered true for the same start and end. The walk goes
// backwards from the end and stops only at `start`; the search's own start leads to itself, so the
// walk could not get past it to another cell.
void PrependPath(IGraphInerface& graph, int2 start, int2 end, std::vector<int2>& path) {
    const ptrdiff_t held = std::ssize(path);
    path.push_back(end);
    while (path.back() != start) {
        path.push_back(Deref(graph.ComeFrom().Find(graph.GetIndex(path.back().x, path.back().y))));
    }
    // With X, Y held and a path from A to C, the walk leaves X Y C B A. Reversing the new part
    // gives X Y A B C, and the rotation A B C X Y. If start and end are the same, one cell is
    // added.
    std::reverse(path.begin() + held, path.end());
    std::rotate(path.begin(), path.begin() + held, path.end());
}

} // namespace orrin::AStar::Search
