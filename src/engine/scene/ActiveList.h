#pragma once

#include <vector>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// The process-wide list of those `T` that are switched on, for a system that walks them all. Joining and leaving take
/// constant time; the order is reproducible, but leaving changes it. Main thread only.
///
///     void OnEnabled() override { m_Entry.Join(*this); }
///     void OnDisabled() override { m_Entry.Leave(); }
///     ActiveList<Collider>::Entry m_Entry;
template <class T>
class ActiveList {
public:
    /// A member's place in the list, given up when it is destroyed.
    class Entry : NonCopyable {
    public:
        Entry() = default;
        ~Entry() { Leave(); }

        void Join(T& member) {
            if (m_Index == k_NotListed) {
                ActiveList& list = Instance();
                m_Index = list.m_Members.size();
                list.m_Members.push_back(&member);
                list.m_Entries.push_back(this);
            }
        }

        void Leave() {
            if (m_Index != k_NotListed) {
                ActiveList& list = Instance();
                list.m_Members[m_Index] = list.m_Members.back();
                list.m_Entries[m_Index] = list.m_Entries.back();
                list.m_Entries.back()->m_Index = m_Index;
                list.m_Members.pop_back();
                list.m_Entries.pop_back();
                m_Index = k_NotListed;
            }
        }

    private:
        static constexpr size_t k_NotListed = SIZE_MAX;

        size_t m_Index = k_NotListed;
    };

    /// Walk it by index where the walk can run code that switches members on or off.
    static const std::vector<T*>& members() { return Instance().m_Members; }

private:
    static ActiveList& Instance() {
        static Immortal<ActiveList> list;
        return *list;
    }

    std::vector<T*> m_Members;
    std::vector<Entry*> m_Entries;
};

} // namespace orrin::engine
