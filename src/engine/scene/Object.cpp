#include "engine/scene/Object.h"

#include <vector>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Names.h"

namespace orrin::engine {
namespace {

constexpr int32_t k_FreeSlotId = -1;

constexpr int32_t g_EmptyIds[] = {k_FreeSlotId};
constexpr Object* g_EmptyObjects[] = {nullptr};

struct ObjectTable {
    std::vector<int32_t> ids = {k_FreeSlotId};
    std::vector<Object*> objects = {nullptr};
    /// A free slot's successor in the list of free slots; 0 ends it.
    std::vector<uint32_t> nextFree = {0};
    uint32_t firstFree = 0;
    int32_t lastId = 0;
    size_t liveCount = 0;

    uint32_t TakeSlot() {
        if (firstFree != 0) {
            return std::exchange(firstFree, nextFree[firstFree]);
        }
        // The ids count the slots and grow last, so a growth that throws part way leaves longer columns that the next
        // one reuses. The objects and the ids are published as soon as they have moved.
        const size_t slot = ids.size();
        objects.resize(slot + 1);
        detail::g_Objects = objects.data();
        nextFree.resize(slot + 1);
        ids.resize(slot + 1, k_FreeSlotId);
        detail::g_ObjectIds = ids.data();
        return static_cast<uint32_t>(slot);
    }
};

ObjectTable& TheTable() {
    static Immortal<ObjectTable> table;
    return *table;
}

} // namespace

constinit const int32_t* detail::g_ObjectIds = g_EmptyIds;
constinit Object* const* detail::g_Objects = g_EmptyObjects;

Object::Object() {
    ObjectTable& table = TheTable();
    if (table.lastId == INT32_MAX) {
        throw InvalidOperationError("Every instance id has been used.");
    }
    m_Id = ++table.lastId;
    m_Slot = table.TakeSlot();
    table.ids[m_Slot] = m_Id;
    table.objects[m_Slot] = this;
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
    table.ids[m_Slot] = k_FreeSlotId;
    table.objects[m_Slot] = nullptr;
    table.nextFree[m_Slot] = std::exchange(table.firstFree, m_Slot);
    --table.liveCount;
}

} // namespace orrin::engine
