#pragma once

#include <utility>
#include <vector>

#include "engine/base/Error.h"
#include "engine/math/Vector.h"

namespace orrin::AStar {

/// The open list: the smallest priority first, and of equal ones the oldest.
///
/// A search has many cells and few distinct priorities, so each priority has a queue of its own and only those are
/// kept in order. Each queue is an array that is read from the front, so that taking a cell does not wait for the one
/// before.
class PriorityQueue {
public:
    void Enqueue(int2 item, uint32_t priority) {
        ++m_Count;
        // Nearly every cell goes into one of the two best levels.
        const size_t count = m_Levels.size();
        Level* level = count >= 2 ? &m_Levels[count - 1 - (m_Levels.back().priority != priority)] : nullptr;
        if (level && level->priority == priority) {
            level->cells.push_back(item);
        } else {
            AddToAnyLevel(item, priority);
        }
    }

    /// Throws when it is empty.
    int2 Dequeue() {
        if (m_Levels.empty()) {
            throw InvalidOperationError("The queue is empty.");
        }
        Level& level = m_Levels.back();
        const int2 cell = level.cells[level.first++];
        if (level.first == level.cells.size()) {
            RemoveBestLevel();
        }
        --m_Count;
        return cell;
    }

    int Count() const { return m_Count; }
    void Clear();

private:
    /// The cells of one priority, oldest first, from `first` on.
    struct Level {
        uint32_t priority;
        size_t first;
        std::vector<int2> cells;
    };

    void AddToAnyLevel(int2 item, uint32_t priority);
    void RemoveBestLevel();

    /// The smallest priority last, where nearly all the coming and going is.
    std::vector<Level> m_Levels;
    /// The arrays of emptied levels, kept for their memory.
    std::vector<std::vector<int2>> m_Spare;
    int m_Count = 0;
};

} // namespace orrin::AStar
