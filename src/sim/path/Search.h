#pragma once

// The search that `AStarSearch` and `PathFindingJob` share. It is a template so that a grid whose class is final is
// searched without virtual calls.

#include <algorithm>

#include "sim/path/GraphInerface.h"

namespace orrin::AStar::detail {

inline uint32_t ManhattanDistance(int2 a, int2 b) {
    return static_cast<uint32_t>(std::abs(int64_t{a.x} - b.x) + std::abs(int64_t{a.y} - b.y));
}

inline bool IsInside(const IGraphInerface& graph, int2 cell) {
    return cell.x >= 0 && cell.y >= 0 && std::cmp_less(cell.x, graph.Width()) && std::cmp_less(cell.y, graph.Height());
}

inline void ForgetLastSearch(IGraphInerface& graph) {
    graph.ComeFrom().Clear();
    std::ranges::fill(graph.CostSoFar(), 0);
    graph.CustomQueue().Clear();
}

/// Fills the graph's `ComeFrom` from a start inside it, and answers whether that reached the end.
template <class Graph>
bool Explore(Graph& graph, int2 start, int2 end, int masks, uint32_t heuristicWeight) {
    if (graph.WeightHorizontal() < 0) {
        throw ArgumentOutOfRangeError("A step cannot have a negative cost.");
    }
    CellMap& comeFrom = graph.ComeFrom();
    std::vector<uint32_t>& costSoFar = graph.CostSoFar();
    PriorityQueue& open = graph.CustomQueue();

    open.Enqueue(start, 0);
    comeFrom.Set(graph.GetIndex(start.x, start.y), start);
    while (open.Count() > 0) {
        const int2 current = open.Dequeue();
        if (current == end) {
            return true;
        }
        const uint32_t costHere = At(costSoFar, graph.GetIndex(current.x, current.y));
        for (const int2 next : graph.Neighbors(current, masks)) {
            const int index = graph.GetIndex(next.x, next.y);
            const uint32_t cost = costHere + graph.Cost(current, next);
            if (uint32_t& best = At(costSoFar, index); cost < best || (best == 0 && !comeFrom.Find(index))) {
                best = cost;
                open.Enqueue(next, cost + heuristicWeight * ManhattanDistance(next, end));
                comeFrom.Set(index, current);
            }
        }
    }
    return false;
}

/// Puts the path that `Explore` has found in front of what `path` holds.
inline void PrependPath(IGraphInerface& graph, int2 start, int2 end, std::vector<int2>& path) {
    const ptrdiff_t held = std::ssize(path);
    path.push_back(end);
    while (path.back() != start) {
        path.push_back(Deref(graph.ComeFrom().Find(graph.GetIndex(path.back().x, path.back().y))));
    }
    std::reverse(path.begin() + held, path.end());
    std::rotate(path.begin(), path.begin() + held, path.end());
}

} // namespace orrin::AStar::detail
