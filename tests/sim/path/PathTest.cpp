/*
 * Holds the grid path search to the results of a plain search written here, and checks the manager
 * that answers path requests through callbacks. The random test demands the same cells in the same
 * order from both searches, so ties between equally cheap paths must be broken alike. A request's
 * callback runs while frames run, so a test runs frames before it looks at what the callbacks left
 * behind. The remaining tests fix odd input, rectangles, forests and corners with grids small
 * enough to follow by hand.
 */
#include "engine/math/Random.h"
#include "sim/path/AStarSearch.h"
#include "sim/path/FindPathManager.h"
#include "sim/path/PathFindHelp.h"
#include "sim/path/SquareGrid.h"
#include "support/FrameworkTest.h"

namespace orrin::test {
namespace {

using namespace AStar;
using testing::ElementsAre;
using Path = std::vector<int2>;
using GridPaths = FrameworkTest;

constexpr int k_Blocking = MaskOf(MaskType::Building);

/// The textbook search, with a list that is scanned for its first smallest entry.
Path SearchPlainly(GridBase& grid, const CellSet& forests, int forestWeight, int2 start, int2 end) {
    const auto indexOf = [&](int2 cell) { return grid.GetIndex(cell.x, cell.y); };
    // Each entry pairs a cell with its cost so far plus the estimate to the end. A cell that gets
    // cheaper is added again, so it can stand in the list more than once.
    std::vector<std::pair<int2, int>> open = {{start, 0}};
    std::map<int, int2> comeFrom;
    std::vector<int> costs(grid.Mask().size());
    while (!open.empty()) {
        // Of equal entries min_element returns the first, and erase keeps the order of the rest,
        // so the one added earliest wins. Another rule for ties could give a different path of the
        // same cost, and the tests compare whole paths.
        const auto best =
            std::min_element(open.begin(), open.end(), [](auto a, auto b) { return a.second < b.second; });
        const int2 current = best->first;
        open.erase(best);
        if (current == end) {
            Path path = {end};
            // Stops by position, so it does not matter that the start may have a predecessor of
            // its own.
            while (path.front() != start) {
                path.insert(path.begin(), comeFrom[indexOf(path.front())]);
            }
            return path;
        }
        for (const int2 next : grid.Neighbors(current, k_Blocking)) {
            const bool isDiagonal = next.x != current.x && next.y != current.y;
            const int cost = costs[indexOf(current)] + (isDiagonal ? grid.WeightDiagonal() : grid.WeightHorizontal()) +
                             (forests.Contains(indexOf(next)) ? forestWeight : 0);
            // Cost 0 means not reached yet. The start has cost 0 as well, so a neighbour can enter
            // it again.
            if (costs[indexOf(next)] == 0 || cost < costs[indexOf(next)]) {
                costs[indexOf(next)] = cost;
                open.emplace_back(next, cost + AStarSearch::Heuristic(next, end, grid.WeightHorizontal()));
                comeFrom[indexOf(next)] = current;
            }
        }
    }
    return {};
}

// The generator comes by value, so the caller's one does not advance and a second call with it
// draws the same cells. Draws may repeat: on 320 cells the 80 draws block at most 80.
void Scatter(GridBase& grid, Random random, bool withForests) {
    for (size_t i = 0; i < grid.Mask().size() / 4; ++i) {
        grid.Mask()[random.NextInt(static_cast<int>(grid.Mask().size()))] |= k_Blocking;
        if (withForests && i % 2 == 0) {
            grid.AddObstruct(random.NextInt(20), random.NextInt(16), MaskType::Building);
        }
    }
}

TEST_F(GridPaths, BothSearchesGiveThePathsOfAPlainListOnRandomGrids) {
    Random random(7);
    int answers = 0;
    constexpr int k_Rounds = 200;
    for (int round = 0; round < k_Rounds; ++round) {
        // Four rounds in a row cover every pairing of diagonal steps on or off with forests on or
        // off.
        const int diagonal = round % 2 == 0 ? 14 : -1;
        const bool withForests = round % 4 < 2;
        const int2 start(random.NextInt(10), random.NextInt(16));
        const int2 end(random.NextInt(10, 20), random.NextInt(16));

        SquareGrid grid(20, 16, 10, diagonal);
        Scatter(grid, random, withForests);
        const Path expected = SearchPlainly(grid, grid.Forests(), 100, start, end);
        Path path;
        EXPECT_EQ(AStarSearch::FindPath(grid, start, end, k_Blocking, &path), !expected.empty());
        // Without a path the search leaves the end cell alone in its output, while the plain
        // search returns an empty path.
        EXPECT_EQ(path, expected.empty() ? Path{end} : expected);

        // A request is a graph too, and one that the search knows only by its interface.
        IPathGrid other(0, 0, 0, 0);
        other.CopyCellsOf(grid);
        other.CostSoFar().resize(other.Mask().size());
        if (AStarSearch::FindPath(other, start, end, k_Blocking, &path)) {
            EXPECT_EQ(path, SearchPlainly(other, other.Forest(), 0, start, end));
        }

        IPathGrid request(20, 16, 10, diagonal);
        request.start = start;
        request.end = end;
        request.ObstructMask = k_Blocking;
        // The capture copies the request before endCall is assigned, so the copy holds no
        // callback, and before Scatter changes the original. The lambda is mutable because the
        // plain search takes a grid it may write to.
        request.endCall = [&answers, round, request](bool success, const Path& found) mutable {
            // Answers must come in the order of the requests, one for each.
            EXPECT_EQ(answers++, round);
            EXPECT_EQ(success, !found.empty());
            EXPECT_EQ(found, SearchPlainly(request, request.Forest(), 1000, request.start, request.end));
        };
        FindPathManager::Instance()->FindPath(request);
        Scatter(request, random, withForests);
        // Runs one frame after every fifth round and none otherwise, so requests pile up in fives.
        // Round 199 is such a round, hence all answers are in before the count is checked.
        RunFrames(round % 5 == 4);
    }
    EXPECT_EQ(answers, k_Rounds);
    EXPECT_THAT(console.TakeErrors(), testing::Each("路径无法到达"));
}

TEST_F(GridPaths, OddRequestsEndWithAnAnswer) {
    SquareGrid grid(4, 4, 0, 0);
    Path path = {{9, 9}};
    EXPECT_TRUE(AStarSearch::FindPath(grid, {0, 0}, {2, 0}, 0, &path, false));
    // With false as the last argument the old content stays, and the new path goes in front of it.
    EXPECT_EQ(path, (Path{{0, 0}, {1, 0}, {2, 0}, {9, 9}}));
    EXPECT_FALSE(AStarSearch::FindPath(grid, {0, 0}, {4, 0}, 0, nullptr));

    EXPECT_TRUE(AStarSearch::FindPath(grid, {3, 3}, {3, 3}, 0, &path));
    EXPECT_EQ(path, (Path{{3, 3}, {3, 3}}));
    EXPECT_THAT(console.TakeWarnings(), ElementsAre("起点和终点相同   (3, 3)  (3, 3)"));
    EXPECT_FALSE(AStarSearch::FindPath(grid, {-1, 0}, {3, 3}, 0, &path));
    EXPECT_THAT(console.TakeErrors(), ElementsAre("起点不在网格内"));

    // The grid now claims five rows but has cells for four. Cell (0, 4) would have index 16 in a
    // list of 16, which must throw instead of reading past the end.
    grid.SetHeight(5);
    EXPECT_THROW(grid.IsObjstruct({0, 4}, k_Blocking), IndexOutOfRangeError);
    EXPECT_THROW(AStarSearch::FindPath(grid, {0, 0}, {0, 4}, 0, &path), IndexOutOfRangeError);
}

TEST_F(GridPaths, ABadRequestOrCallbackDoesNotHoldUpTheOthers) {
    std::string trace;
    const auto ask = [&](int2 start, uint32_t height, std::function<void()> then) {
        IPathGrid request(4, 4, 10, 0);
        request.SetHeight(height);
        request.start = start;
        request.endCall = [&trace, then](bool, const Path& path) {
            trace += std::to_string(path.size());
            then();
        };
        FindPathManager::Instance()->FindPath(request);
    };
    // The four requests fail in the callback, claim a row without cells, destroy the manager in
    // the callback, and wait behind that one.
    ask({9, 0}, 4, [] { throw Error("callback"); });
    ask({1, 0}, 5, [] {});
    ask({2, 0}, 4, [] { FindPathManager::Instance()->sceneObject()->DestroyImmediately(); });
    ask({3, 0}, 4, [] {});
    RunFrames(2);
    // Two empty paths, then the three cells from (2, 0) to (0, 0). The fourth request gets no
    // answer, as the manager is gone.
    EXPECT_EQ(trace, "003");
    EXPECT_THAT(console.TakeErrors(), ElementsAre(testing::HasSubstr("callback")));
}

TEST_F(GridPaths, ARectangleStopsAtTheEdgeAndBlocksOnlyInARequest) {
    IPathGrid request(4, 3, 10, 0);
    // Column 2 plus this width would wrap around to 1 in 32 bits, so the width has to be cut at
    // the edge without that sum.
    request.AddObstruct(2, 1, UINT32_MAX, 5, MaskType::Building);
    request.AddObstruct(4, 0, 2, 2, MaskType::Building);
    request.RemoveObstruct(3, 2, 9, 9, MaskType::Building);
    EXPECT_THAT(request.Mask(), ElementsAre(0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 2, 0));
    EXPECT_FALSE(request.Passable(2, 1, k_Blocking, true));

    SquareGrid grid(4, 3, 10, 0);
    grid.AddObstruct(2, 1, 2, 2, MaskType::Building);
    EXPECT_TRUE(grid.Passable(2, 1, k_Blocking, true));
}

TEST_F(GridPaths, AForestCountsFromTheNextSearchOn) {
    SquareGrid grid(20, 20, 10, -1);
    Path path;
    const auto costOfSearch = [&] {
        // The mask 18 includes the Building bit, 2, so the forest wall below would block if it
        // were kept in the grid's mask.
        EXPECT_TRUE(AStarSearch::FindPath(grid, {2, 10}, {18, 10}, 18, &path));
        EXPECT_EQ(path.size(), 17u);
        return grid.CostSoFar()[grid.GetIndex(18, 10)];
    };
    EXPECT_EQ(costOfSearch(), 160u);
    // A wall of forests across the grid is dear but does not block.
    grid.AddObstruct(4, 0, 1, 20, MaskType::Building);
    // Sixteen steps of 10 make 160, and the one forest cell that cannot be avoided adds 100.
    EXPECT_EQ(costOfSearch(), 260u);
    grid.Clear();
    EXPECT_EQ(costOfSearch(), 160u);
}

TEST_F(GridPaths, CornersAreWhereThePathTurns) {
    Path corners;
    PathFindHelp::GetCornors({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, corners, false);
    EXPECT_EQ(corners, (Path{{0, 0}, {2, 0}, {2, 2}}));
    // The list still holds the first result. With true it is replaced, not extended.
    PathFindHelp::GetCornors({{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 2}}, corners, true);
    EXPECT_EQ(corners, (Path{{0, 0}, {2, 2}, {3, 2}, {4, 3}, {5, 2}}));
}

} // namespace
} // namespace orrin::test
