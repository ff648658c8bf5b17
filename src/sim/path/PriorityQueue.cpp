/*
 * Handles the cases that the short cut in `Enqueue` does not, and passes the arrays of emptied
 * levels on to new ones through `m_Spare`.
 */
#include "sim/path/PriorityQueue.h"

#include <algorithm>

namespace orrin::AStar {

void PriorityQueue::AddToAnyLevel(int2 item, uint32_t priority) {
    // With levels of 50, 40 and 20, a priority of 30 goes in before the 20, so the smallest stays
    // at the back.
    auto level = std::ranges::lower_bound(m_Levels, priority, std::greater(), &Level::priority);
    if (level == m_Levels.end() || level->priority != priority) {
        std::vector<int2> cells;
        if (!m_Spare.empty()) {
            cells = std::move(m_Spare.back());
            m_Spare.pop_back();
        }
        level = m_Levels.insert(level, {priority, 0, std::move(cells)});
    }
    level->cells.push_back(item);
}

void PriorityQueue::RemoveBestLevel() {
    std::vector<int2>& cells = m_Levels.back().cells;
    cells.clear();
    m_Spare.push_back(std::move(cells));
    m_Levels.pop_back();
}

void PriorityQueue::Clear() {
    while (!m_Levels.empty()) {
        RemoveBestLevel();
    }
    m_Count = 0;
}

} // namespace orrin::AStar
