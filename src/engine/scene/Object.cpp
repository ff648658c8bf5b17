#include "engine/scene/Object.h"

#include <vector>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Names.h"

namespace orrin::engine {
namespace {

constexpr int32_t k_FreeSlotId = -1;

constinit detail::ObjectSlot g_EmptyTable = {nullptr, k_FreeSlotId, 0};

struct ObjectTable {
    std::vector<detail::ObjectSlot> slots = {g_EmptyTable};
    uint32_t firstFree = 0;
    int32_t lastId = 0;
    size_t liveCount = 0;

    uint32_t TakeSlot() {
        if (firstFree != 0) {
            return std::exchange(firstFree, slots[firstFree].nextFree);
        }
        slots.emplace_back();
        detail::g_ObjectSlots = slots.data();
        return static_cast<uint32_t>(slots.size() - 1);
    }
};

ObjectTable& TheTable() {
    static Immortal<ObjectTable> table;
    return *table;
}

} // namespace

constinit detail::ObjectSlot* detail::g_ObjectSlots = &g_EmptyTable;

Object::Object() {
    ObjectTable& table = TheTable();
    if (table.lastId == INT32_MAX) {
        throw InvalidOperationError("Every instance id has been used.");
    }
    m_Id = ++table.lastId;
    m_Slot = table.TakeSlot();
    table.slots[m_Slot] = {this, m_Id, 0};
    ++table.liveCount;
}

Object::~Object() {
    Retire();
}

std::string_view Object::typeName() const {
    return TypeName(typeid(*this));
}

std::string Object::ToString() const {
    return fmt::format("{} ({})", name(), typeName());
}

size_t Object::liveCount() {
    return TheTable().liveCount;
}

void Object::Retire() {
    if (isDestroyed()) {
        return;
    }
    ObjectTable& table = TheTable();
    table.slots[m_Slot] = {nullptr, k_FreeSlotId, std::exchange(table.firstFree, m_Slot)};
    --table.liveCount;
}

} // namespace orrin::engine
