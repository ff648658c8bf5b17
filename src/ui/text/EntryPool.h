#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Error.h"

namespace orrin {

/// The links or the pictures of a text. Entries are never removed: the next text uses them again, from the first on.
template <class Entry>
class EntryPool {
public:
    /// Marks the entry active; an index just past the last makes a new one. Good until the next call.
    Entry& Get(int index) {
        if (index >= std::ssize(m_Pool)) {
            m_Pool.emplace_back();
        }
        Entry& entry = At(m_Pool, index);
        entry.isActive = true;
        return entry;
    }

    void ResetPoolActive() {
        for (Entry& entry : m_Pool) {
            entry.isActive = false;
        }
    }

    /// Of the active entries.
    int Count() const { return static_cast<int>(std::ranges::count(m_Pool, true, &Entry::isActive)); }

protected:
    std::vector<Entry> m_Pool;
};

} // namespace orrin
