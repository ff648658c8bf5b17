/*
 * Runs one search on a private grid: `Prepare` copies the request and resets the last answer, and
 * must come before `Execute`.
 */
#include "sim/path/PathFindingJob.h"

#include "engine/base/app/Console.h"
#include "sim/path/Search.h"

namespace orrin::AStar {

void PathFindingJob::Prepare(const IPathGrid& request) {
    m_Grid.CopyCellsOf(request);
    m_Start = request.start;
    m_End = request.end;
    m_Masks = request.ObstructMask;
    isSuc = false;
    result.clear();
}

bool PathFindingJob::FindPath() {
    if (m_Start == m_End) {
        result = {m_Start, m_End};
        return true;
    }
    const uint64_t cellCount = uint64_t{m_Grid.Width()} * m_Grid.Height();
    // Resizing a grid leaves its masks alone: one made 10 by 10 and widened to 20 has 100 masks
    // for 200 cells, and is refused here.
    if (!m_Grid.InBounds(m_Start) || m_Grid.Mask().size() < cellCount) {
        return false;
    }

    m_Grid.CostSoFar().resize(cellCount);
    Search::ForgetLastSearch(m_Grid);
    const Search::Query query{m_Start, m_End, m_Masks, static_cast<uint32_t>(m_Grid.WeightHorizontal())};
    if (!Search::Explore(m_Grid, query, IPathGrid::WeightForest)) {
        Console::Error("路径无法到达");
        return false;
    }
    Search::PrependPath(m_Grid, m_Start, m_End, result);
    return true;
}

} // namespace orrin::AStar
