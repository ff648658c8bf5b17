#pragma once

#include <utility>
#include <vector>

#include "engine/base/Error.h"
#include "engine/math/Vector.h"

namespace orrin::AStar {

/// The open list: the smallest priority first, and of equal ones the oldest.
///
/// A search has many cells and few distinct priorities, so each priority has a queue of its own and only those are
/// kept in order.
class PriorityQueue {
public:
    void Enqueue(int2 item, uint32_t priority) {
        const auto index = static_cast<uint32_t>(elements.size());
        elements.push_back({item, 0});
        ++m_Count;

        // Nearly every cell goes into one of the two best levels.
        const size_t count = m_Levels.size();
        Level* level = count >= 2 ? &m_Levels[count - 1 - (m_Levels.back().priority != priority)] : nullptr;
        if (level && level->priority == priority) {
            Append(*level, index);
        } else {
            AddToAnyLevel(index, priority);
        }
    }

    /// Throws when it is empty.
    int2 Dequeue() {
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

    int Count() const { return m_Count; }
    void Clear();

private:
    struct Element {
        int2 cell;
        uint32_t next;
    };

    /// A chain of elements, oldest first.
    struct Level {
        uint32_t priority;
        uint32_t first;
        uint32_t last;
    };

    void Append(Level& level, uint32_t index) { elements[std::exchange(level.last, index)].next = index; }
    void AddToAnyLevel(uint32_t index, uint32_t priority);

    /// Everything queued since it was last empty.
    std::vector<Element> elements;
    /// The smallest priority last, where nearly all the coming and going is.
    std::vector<Level> m_Levels;
    int m_Count = 0;
};

} // namespace orrin::AStar
