#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/Error.h"

namespace orrin {

/// A first-in first-out queue that keeps its memory, so that steady use allocates nothing.
template <class T>
class Fifo {
public:
    size_t size() const { return m_Items.size() - m_Head; }
    bool empty() const { return size() == 0; }

    void Enqueue(T item) { m_Items.push_back(std::move(item)); }

    /// Throws when it is empty.
    T Dequeue() {
        T item = std::move(At(m_Items, m_Head));
        if (++m_Head >= size()) {
            m_Items.erase(m_Items.begin(), m_Items.begin() + std::exchange(m_Head, 0));
        }
        return item;
    }

    /// Takes the oldest item that matches out of the line.
    template <class Predicate>
    std::optional<T> TakeFirst(Predicate matches) {
        const auto found = std::find_if(m_Items.begin() + m_Head, m_Items.end(), matches);
        if (found == m_Items.end()) {
            return std::nullopt;
        }
        T item = std::move(*found);
        m_Items.erase(found);
        return item;
    }

    /// The queue is empty by the time the first item's destructor runs.
    void Clear() {
        m_Head = 0;
        std::exchange(m_Items, {});
    }

private:
    std::vector<T> m_Items;
    size_t m_Head = 0;
};

} // namespace orrin
