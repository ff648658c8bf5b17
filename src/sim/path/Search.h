#pragma once

#include "sim/path/SquareGrid.h"

/// The steps of the search that `AStarSearch` and `PathFindingJob` share.
namespace orrin::AStar::Search {

struct Query {
    /// Inside the grid.
    int2 start;
    int2 end;
    int masks;
    uint32_t heuristicWeight;
};

inline uint32_t ManhattanDistance(int2 a, int2 b) {
    return static_cast<uint32_t>(std::abs(int64_t{a.x} - b.x) + std::abs(int64_t{a.y} - b.y));
}

bool IsInside(const IGraphInerface& graph, int2 cell);

void ForgetLastSearch(IGraphInerface& graph);

/// Fills the graph's `ComeFrom`, and answers whether that reached the end.
bool Explore(GraphInerface& graph, const Query& query);
/// The same, several times as fast.
bool Explore(SquareGrid& grid, const Query& query, uint32_t forestWeight);

/// Puts the path that `Explore` has found in front of what `path` holds.
void PrependPath(IGraphInerface& graph, int2 start, int2 end, std::vector<int2>& path);

} // namespace orrin::AStar::Search
