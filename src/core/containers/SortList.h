#pragma once

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <vector>

#include "core/logging/LOG.h"
#include "engine/base/Error.h"

namespace orrin {

/// A list without duplicates in ascending order, the newest first among equals. The order is that of the element's
/// `CompareTo`, or of its target's if it is any kind of pointer, or else of `<`. Membership goes by `==` and
/// `std::hash`.
template <class T>
class SortList {
public:
    /// Throws `InvalidOperationError` when the list has changed during the walk.
    class Enumerator {
    public:
        explicit Enumerator(const SortList& list) : m_Owner(&list), m_Stamp(list.m_Stamp) {}

        T operator*() const { return (*m_Owner)[m_Index]; }
        bool operator==(std::default_sentinel_t) const { return m_Index >= m_Owner->Count(); }

        Enumerator& operator++() {
            if (m_Stamp != m_Owner->m_Stamp) {
                throw InvalidOperationError("The list was changed during a walk.");
            }
            ++m_Index;
            return *this;
        }

    private:
        const SortList* m_Owner;
        uint32_t m_Stamp;
        int32_t m_Index = 0;
    };

    SortList() = default;
    explicit SortList(int32_t capacity) {
        m_List.reserve(std::max(capacity, 0));
        m_Set.reserve(std::max(capacity, 0));
    }

    int32_t Count() const { return static_cast<int32_t>(m_List.size()); }
    bool Contains(const T& value) const { return m_Set.contains(value); }

    /// The default value outside the list.
    T operator[](int32_t index) const { return index >= 0 && index < Count() ? m_List[index] : T(); }

    /// Replaces an element with one that takes its own place in the order. Throws outside the list.
    void SetItem(int32_t index, T value) {
        Remove(At(m_List, index));
        Add(std::move(value));
    }

    /// Warns of a value that is there already, and leaves the list alone.
    void Add(T value) {
        if (Contains(value)) {
            LOG::WARN("value Has Added!!!!");
            return;
        }
        const auto lastLess =
            std::find_if(m_List.rbegin(), m_List.rend(), [&](const T& element) { return IsLess(element, value); });
        m_Set.insert(value);
        m_List.insert(lastLess.base(), std::move(value));
        ++m_Stamp;
    }

    bool Remove(T value) {
        if (m_Set.erase(value) == 0) {
            return false;
        }
        std::erase(m_List, value);
        ++m_Stamp;
        return true;
    }

    void Clear() {
        m_Set.clear();
        m_List.clear();
        ++m_Stamp;
    }

    Enumerator begin() const { return Enumerator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    static bool IsLess(const T& a, const T& b) {
        if constexpr (requires { a.CompareTo(b); }) {
            return a.CompareTo(b) < 0;
        } else if constexpr (requires { *a; }) {
            return Deref(a).CompareTo(Deref(b)) < 0;
        } else {
            return a < b;
        }
    }

    std::vector<T> m_List;
    std::unordered_set<T> m_Set;
    /// Counts the changes.
    uint32_t m_Stamp = 0;
};

} // namespace orrin
