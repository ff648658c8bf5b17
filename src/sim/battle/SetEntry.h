#pragma once

#include <memory>

#include "core/containers/NativeNonSequenceSet.h"

namespace orrin::PveBattleStatic {

/// What the battle's handles are made of: an id, and a share in the set that it belongs to, so that a handle which
/// outlives the battle meets an emptied set.
template <class Set>
struct SetEntry {
    /// Whether it has been given a record and not disposed; the record may be gone all the same.
    bool IsVaild() const { return set && id.IsVaild(); }

    /// Throws when the slot is free. It compares no version, so it reaches whatever has taken the slot since.
    auto& operator*() const { return Deref(set)[id]; }
    auto* operator->() const { return &**this; }

    void Dispose() {
        if (const SetEntry entry = std::exchange(*this, {}); entry.set) {
            entry.set->Remove(entry.id);
        }
    }

    NonSequenceSetId id;
    std::shared_ptr<Set> set;
};

template <class T>
using RecordEntry = SetEntry<NativeNonSequenceSet<T>>;

} // namespace orrin::PveBattleStatic
