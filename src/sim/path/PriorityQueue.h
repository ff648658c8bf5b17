#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace orrin::AStar {

/// The open list: the smallest priority first, and of equal ones the oldest.
///
/// A search has many cells and few distinct priorities, so each priority has a queue of its own and only those are
/// kept in order.
class PriorityQueue {
public:
    void Enqueue(int2 item, uint32_t priority);
    /// Throws when it is empty.
    int2 Dequeue();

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

    /// Everything queued since it was last empty.
    std::vector<Element> elements;
    /// The smallest priority last, where nearly all the coming and going is.
    std::vector<Level> m_Levels;
    int m_Count = 0;
};

} // namespace orrin::AStar
