#pragma once

#include <algorithm>
#include <vector>

namespace orrin {

/// An insertion-ordered set of borrowed objects that may be changed while it is walked. Changes wait for the end of the
/// walk, where removals come before additions; one that is removed is not visited meanwhile, so it may die at once.
template <class T>
class WalkedSet {
public:
    void Add(T* item) {
        std::erase(m_Removals, item);
        AddOnce(m_IsWalking ? m_Additions : m_Items, item);
    }

    void Remove(T* item) {
        std::erase(m_IsWalking ? m_Additions : m_Items, item);
        if (m_IsWalking) {
            AddOnce(m_Removals, item);
        }
    }

    /// During a walk: takes the item out when the walk ends. An addition of it that is waiting then puts it back.
    void RemoveAfterWalk(T* item) { AddOnce(m_Removals, item); }

    /// When `visit` throws, changes go on waiting until a later walk has ended.
    template <class Visit>
    void Walk(Visit visit) {
        m_IsWalking = true;
        for (size_t i = 0; i < m_Items.size(); ++i) {
            if (!Contains(m_Removals, m_Items[i])) {
                visit(*m_Items[i]);
            }
        }
        m_IsWalking = false;

        std::erase_if(m_Items, [this](T* item) { return Contains(m_Removals, item); });
        m_Removals.clear();
        for (T* item : m_Additions) {
            AddOnce(m_Items, item);
        }
        m_Additions.clear();
    }

    /// A walk that is under way visits nothing more.
    void Clear() {
        m_Items.clear();
        m_Additions.clear();
        m_Removals.clear();
    }

private:
    static bool Contains(const std::vector<T*>& items, T* item) {
        return std::ranges::find(items, item) != items.end();
    }

    static void AddOnce(std::vector<T*>& items, T* item) {
        if (!Contains(items, item)) {
            items.push_back(item);
        }
    }

    std::vector<T*> m_Items;
    std::vector<T*> m_Additions;
    std::vector<T*> m_Removals;
    bool m_IsWalking = false;
};

} // namespace orrin
