#pragma once

#include "sim/path/GraphInerface.h"

/// Grid searches that answer at once. `FindPathManager` runs them as jobs instead.
namespace orrin::AStar::AStarSearch {

/// The Manhattan distance times `weight`, which counts as at least 1.
uint32_t Heuristic(int2 a, int2 b, int weight);

/// Puts the cells from `start` to `end`, both included, in front of what `result` holds; `isClear` empties it first.
/// When there is no way, only `end` is put there. Equal ends are appended as two cells. `result` may be null.
bool FindPath(GraphInerface& graph, int2 start, int2 end, int masks, std::vector<int2>* result, bool isClear = true);

} // namespace orrin::AStar::AStarSearch
