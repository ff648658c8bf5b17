#include "sim/path/PriorityQueue.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace orrin::AStar {

void PriorityQueue::Enqueue(int2 item, uint32_t priority) {
    const auto index = static_cast<uint32_t>(elements.size());
    elements.push_back({item, 0});
    ++m_Count;

    const auto level = std::ranges::lower_bound(m_Levels, priority, std::greater(), &Level::priority);
    if (level != m_Levels.end() && level->priority == priority) {
        elements[std::exchange(level->last, index)].next = index;
    } else {
        m_Levels.insert(level, {priority, index, index});
    }
}

int2 PriorityQueue::Dequeue() {
    if (m_Levels.empty()) {
        throw InvalidOperationError("The queue is empty.");
    }
    Level& level = m_Levels.back();
    const Element element = elements[level.first];
    if (level.first == level.last) {
        m_Levels.pop_back();
    } else {
        level.first = element.next;
    }
    if (--m_Count == 0) {
        elements.clear();
    }
    return element.cell;
}

void PriorityQueue::Clear() {
    elements.clear();
    m_Levels.clear();
    m_Count = 0;
}

} // namespace orrin::AStar
