/*
 * Gives each distinct name a number at its first use and the same number from then on. One table
 * serves the whole process, and its mutex is held for every look-up.
 */
#include "engine/gfx/shading/PropertyId.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace orrin::engine {
namespace {

struct NameTable {
    std::mutex mutex;
    /// A deque, because the keys of `ids` point into it.
    std::deque<std::string> names{""};
    // Entered beforehand, so that an id made from an empty name equals a default one.
    std::unordered_map<std::string_view, int32_t> ids{{"", 0}};
};

NameTable& TheTable() {
    static Immortal<NameTable> table;
    return *table;
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    NameTable& table = TheTable();
    const std::scoped_lock lock(table.mutex);
    if (const auto known = table.ids.find(name); known != table.ids.end()) {
        m_Value = known->second;
    } else {
        // The size before the insertion is the index the new name will get.
        m_Value = static_cast<int32_t>(table.names.size());
        // The key views the stored string and not the argument, whose characters may be gone after
        // the call.
        table.ids.emplace(table.names.emplace_back(name), m_Value);
    }
}

const std::string& PropertyId::name() const {
    NameTable& table = TheTable();
    const std::scoped_lock lock(table.mutex);
    // The reference stays good after the lock is released, since names are never changed or
    // removed and a deque does not move its elements when it grows at the end.
    return table.names[m_Value];
}

} // namespace orrin::engine
