#pragma once

#include <vector>

#include "engine/base/Error.h"

namespace orrin::AStar {

/// A set of cell indices, one bit for each.
class CellSet {
public:
    /// Throws for a negative index.
    void Add(int index) {
        m_Bits.resize(std::max(m_Bits.size(), CheckIndex(index, SIZE_MAX) + 1));
        m_Bits[index] = true;
    }

    void Remove(int index) {
        if (Contains(index)) {
            m_Bits[index] = false;
        }
    }

    bool Contains(int index) const { return static_cast<size_t>(index) < m_Bits.size() && m_Bits[index]; }

    void Clear() { m_Bits.clear(); }

private:
    std::vector<bool> m_Bits;
};

} // namespace orrin::AStar
