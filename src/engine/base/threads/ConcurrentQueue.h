#pragma once

#include <algorithm>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// First in, first out, for any number of threads at either end. Keeps its capacity.
template <class T>
class ConcurrentQueue : NonCopyable {
public:
    void Push(T item) {
        const std::scoped_lock lock(m_Mutex);
        m_Incoming.push_back(std::move(item));
    }

    /// Takes the lock only once.
    void PushAll(std::span<const T> items) {
        const std::scoped_lock lock(m_Mutex);
        m_Incoming.insert(m_Incoming.end(), items.begin(), items.end());
    }

    /// Makes room, so that no push allocates while at most `count` items wait.
    void Reserve(size_t count) {
        const std::scoped_lock lock(m_Mutex);
        m_Incoming.reserve(count);
        m_Outgoing.reserve(count);
    }

    /// Never waits for an item.
    std::optional<T> TryPop() {
        const std::scoped_lock lock(m_Mutex);
        if (m_Outgoing.empty()) {
            m_Outgoing.swap(m_Incoming);
            std::ranges::reverse(m_Outgoing);
        }
        if (m_Outgoing.empty()) {
            return std::nullopt;
        }
        std::optional<T> item(std::move(m_Outgoing.back()));
        m_Outgoing.pop_back();
        return item;
    }

    /// Takes the lock only once. `items` is emptied first, and ends up with the oldest at its front.
    void PopAll(std::vector<T>& items) {
        items.clear();
        const std::scoped_lock lock(m_Mutex);
        items.insert(items.end(), std::move_iterator(m_Outgoing.rbegin()), std::move_iterator(m_Outgoing.rend()));
        items.insert(items.end(), std::move_iterator(m_Incoming.begin()), std::move_iterator(m_Incoming.end()));
        m_Outgoing.clear();
        m_Incoming.clear();
    }

    size_t size() const {
        const std::scoped_lock lock(m_Mutex);
        return m_Incoming.size() + m_Outgoing.size();
    }

    bool empty() const { return size() == 0; }

    void Clear() {
        // One by one, so that no item is destroyed under the lock.
        while (TryPop()) {
        }
    }

private:
    mutable std::mutex m_Mutex;
    std::vector<T> m_Incoming;
    /// The oldest last.
    std::vector<T> m_Outgoing;
};

} // namespace orrin::engine
