#include "sim/path/PriorityQueue.h"

#include <algorithm>

namespace orrin::AStar {

void PriorityQueue::AddToAnyLevel(uint32_t index, uint32_t priority) {
    const auto level = std::ranges::lower_bound(m_Levels, priority, std::greater(), &Level::priority);
    if (level != m_Levels.end() && level->priority == priority) {
        Append(*level, index);
    } else {
        m_Levels.insert(level, {priority, index, index});
    }
}

void PriorityQueue::Clear() {
    elements.clear();
    m_Levels.clear();
    m_Count = 0;
}

} // namespace orrin::AStar
