/*
 * Times 64 path searches on a 256 by 256 grid, with AStarSearch against Boost's astar_search. Both
 * run over a Maze built from the same seed, so they meet the same walls and the same start and end
 * cells. SearchBoostGraph first turns the grid into a graph through the grid's own Neighbors,
 * outside the timing, and stops a search by throwing Arrived from its visitor.
 */
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include "engine/math/Random.h"
#include "sim/path/AStarSearch.h"
#include "sim/path/SquareGrid.h"
#include "support/Bench.h"

namespace orrin::bench {
namespace {

using namespace AStar;

constexpr int k_Side = 256;
constexpr int k_Weight = 10;
constexpr int k_Blocking = MaskOf(MaskType::Block);
constexpr size_t k_QueryCount = 64;

/// A grid with a fifth of its cells blocked, and queries between free cells.
struct Maze {
    Maze() {
        Random random(1);
        // The mask has to be filled before the ends are drawn, since Passable depends on it.
        std::ranges::generate(grid.Mask(), [&] { return random.NextInt(5) == 0 ? k_Blocking : 0; });
        // Draws until there are 128 free cells, two for each query; a blocked cell is thrown away
        // and drawn again. Nothing checks that a pair is connected.
        while (ends.size() < 2 * k_QueryCount) {
            if (const int2 cell{random.NextInt(k_Side), random.NextInt(k_Side)}; grid.Passable(cell, k_Blocking)) {
                ends.push_back(cell);
            }
        }
    }

    template <class Search>
    void ForEachQuery(Search search) const {
        // Ends are stored flat: query 3 goes from ends[6] to ends[7].
        for (size_t i = 0; i < ends.size(); i += 2) {
            search(ends[i], ends[i + 1]);
        }
    }

    SquareGrid grid{k_Side, k_Side, k_Weight, 0};
    std::vector<int2> ends;
};

void SearchGrid(benchmark::State& state) {
    Maze maze;
    std::vector<int2> path;
    const auto search = [&](int2 start, int2 end) { AStarSearch::FindPath(maze.grid, start, end, k_Blocking, &path); };
    Measure(
        state, [&] { maze.ForEachQuery(search); }, 1);
    state.SetLabel("64 queries");
}

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS>;
using Vertex = Graph::vertex_descriptor;

struct Arrived {};

struct StopAt : boost::default_astar_visitor {
    // Boost calls this as it takes a vertex from the queue. It offers no other way to end a search
    // early than an exception, and without one it would go on through the rest of the reachable
    // graph.
    void examine_vertex(Vertex vertex, const Graph&) const {
        if (vertex == goal) {
            throw Arrived();
        }
    }

    Vertex goal;
};

int2 CellOf(Vertex vertex) {
    // Vertex 515 is cell (3, 2). This must stay the inverse of the grid's GetIndex, or edges and
    // heuristic would speak of different cells.
    return {vertex % k_Side, vertex / k_Side};
}

void SearchBoostGraph(benchmark::State& state) {
    constexpr size_t k_CellCount = k_Side * k_Side;
    Maze maze;
    Graph graph(k_CellCount);
    const auto vertexOf = [&](int2 cell) -> Vertex { return maze.grid.GetIndex(cell.x, cell.y); };
    for (Vertex vertex = 0; vertex < k_CellCount; ++vertex) {
        for (const int2 next : maze.grid.Neighbors(CellOf(vertex), k_Blocking)) {
            boost::add_edge(vertex, vertexOf(next), graph);
        }
    }

    // Shared by the searches to avoid allocating them for each query. astar_search resets them for
    // each vertex when it starts, so nothing carries over.
    std::vector<Vertex> predecessors(k_CellCount);
    std::vector<uint32_t> distances(k_CellCount);
    std::vector<uint32_t> ranks(k_CellCount);
    std::vector<boost::default_color_type> colors(k_CellCount);
    const auto search = [&](int2 start, int2 end) {
        const auto heuristic = [end](Vertex vertex) {
            const int2 offset = glm::abs(CellOf(vertex) - end);
            // The distance along the axes times the cost of a step: from (3, 2) to (10, 6) it is
            // 10 * (7 + 4) = 110.
            return static_cast<uint32_t>(k_Weight * (offset.x + offset.y));
        };
        try {
            boost::astar_search(
                graph, vertexOf(start), heuristic,
                boost::visitor(StopAt{{}, vertexOf(end)})
                    .weight_map(boost::make_static_property_map<Graph::edge_descriptor>(uint32_t{k_Weight}))
                    .predecessor_map(predecessors.data())
                    .distance_map(distances.data())
                    .rank_map(ranks.data())
                    .color_map(colors.data()));
        } catch (const Arrived&) {
            // Reached only when the goal was found. If it cannot be reached, astar_search returns
            // normally.
            benchmark::DoNotOptimize(predecessors.data());
        }
    };
    Measure(
        state, [&] { maze.ForEachQuery(search); }, 1);
}

ORRIN_BENCHMARK("Path/Grid", SearchGrid);
ORRIN_BENCHMARK("Path/Grid/baseline", SearchBoostGraph);

} // namespace
} // namespace orrin::bench
