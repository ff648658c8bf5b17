#pragma once

#include <vector>

#include "engine/base/Error.h"

namespace orrin::AStar {

/// A set of cell indices, as a table of flags.
class CellSet {
public:
    /// Throws for a negative index.
    void Add(int index) {
        m_Flags.resize(std::max(m_Flags.size(), CheckIndex(index, SIZE_MAX) + 1));
        m_Count += !m_Flags[index];
        m_Flags[index] = true;
    }

    void Remove(int index) {
        if (Contains(index)) {
            m_Flags[index] = false;
            --m_Count;
        }
    }

    bool IsEmpty() const { return m_Count == 0; }

    bool Contains(int index) const { return static_cast<size_t>(index) < m_Flags.size() && m_Flags[index]; }

    /// One byte for each of the first `count` indices, 1 for a member.
    const uint8_t* Flags(size_t count) {
        m_Flags.resize(std::max(m_Flags.size(), count));
        return m_Flags.data();
    }

    void Clear() {
        m_Flags.clear();
        m_Count = 0;
    }

private:
    std::vector<uint8_t> m_Flags;
    size_t m_Count = 0;
};

} // namespace orrin::AStar
