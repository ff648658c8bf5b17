#include "sim/path/PathFindingJob.h"

#include "engine/base/Console.h"
#include "sim/path/Search.h"

namespace orrin::AStar {

void PathFindingJob::Prepare(const IPathGrid& request) {
    CopyCellsOf(request);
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
    const uint64_t cellCount = uint64_t{Width()} * Height();
    if (!InBounds(m_Start) || Mask().size() < cellCount) {
        return false;
    }

    CostSoFar().resize(cellCount);
    detail::ForgetLastSearch(*this);
    if (!detail::Explore(*this, m_Start, m_End, m_Masks, static_cast<uint32_t>(WeightHorizontal()))) {
        Console::Error("路径无法到达");
        return false;
    }
    detail::PrependPath(*this, m_Start, m_End, result);
    return true;
}

} // namespace orrin::AStar
