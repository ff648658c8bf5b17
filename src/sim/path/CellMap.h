#pragma once

#include <vector>

#include "engine/base/Error.h"
#include "engine/math/Vector.h"

namespace orrin::AStar {

/// A map from cell index to cell, as a table that is emptied without touching it.
class CellMap {
public:
    /// Throws for a negative index.
    void Set(int index, int2 cell) {
        if (static_cast<size_t>(index) >= m_Entries.size()) {
            m_Entries.resize(CheckIndex(index, SIZE_MAX) + 1);
        }
        m_Entries[index] = {cell, m_Generation};
    }

    /// Null when there is no entry.
    const int2* Find(int index) const {
        const bool isThere =
            static_cast<size_t>(index) < m_Entries.size() && m_Entries[index].generation == m_Generation;
        return isThere ? &m_Entries[index].cell : nullptr;
    }

    void Clear() {
        if (++m_Generation == 0) {
            *this = {};
        }
    }

private:
    struct Entry {
        int2 cell{};
        uint32_t generation = 0;
    };

    std::vector<Entry> m_Entries;
    uint32_t m_Generation = 1;
};

} // namespace orrin::AStar
