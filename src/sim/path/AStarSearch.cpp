/*
 * Answers a path request on the caller's thread, using the working memory inside the graph itself.
 * `FindPath` drops the last search's state, settles the simple cases, lets `Reaches` explore and
 * then has the path read back from the graph.
 */
#include "sim/path/AStarSearch.h"

#include "core/logging/LOG.h"
#include "engine/base/strings/Format.h"
#include "sim/path/Search.h"
#include "sim/path/SquareGrid.h"

namespace orrin::AStar::AStarSearch {
namespace {

uint32_t HeuristicWeight(int weight) {
    return static_cast<uint32_t>(std::max(weight, 1));
}

bool Reaches(GraphInerface& graph, int2 start, int2 end, int masks) {
    const Search::Query query{start, end, masks, HeuristicWeight(graph.WeightHorizontal())};
    auto* grid = dynamic_cast<SquareGrid*>(&graph);
    // Only a `SquareGrid` is searched with the extra forest cost.
    return grid ? Search::Explore(*grid, query, SquareGrid::WeightForest) : Search::Explore(graph, query);
}

} // namespace

uint32_t Heuristic(int2 a, int2 b, int weight) {
    // From (1, 2) to (4, 6) with a weight of 10 this is 10 * 7 = 70.
    return HeuristicWeight(weight) * Search::ManhattanDistance(a, b);
}

bool FindPath(GraphInerface& graph, int2 start, int2 end, int masks, std::vector<int2>* result, bool isClear) {
    std::vector<int2> unwanted;
    std::vector<int2>& path = result ? *result : unwanted;
    if (isClear) {
        path.clear();
    }
    Search::ForgetLastSearch(graph);

    if (start == end) {
        LOG::WARN(Format("起点和终点相同   {0}  {1}", start, end));
        path.insert(path.end(), {start, end});
        return true;
    }
    if (!Search::IsInside(graph, start)) {
        LOG::ERROR("起点不在网格内");
        return false;
    }
    if (!Reaches(graph, start, end, masks)) {
        // With `isClear` false, a list holding a and b becomes end, a, b.
        path.insert(path.begin(), end);
        return false;
    }
    Search::PrependPath(graph, start, end, path);
    return true;
}

} // namespace orrin::AStar::AStarSearch
