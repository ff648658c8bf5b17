/*
 * Hands out set ids, sizes the next growth and words the errors for bad handles, whatever the item
 * type.
 */
#include "core/containers/NonSequenceSet.h"

#include <fmt/format.h>

#include "engine/base/Error.h"

namespace orrin {
namespace {

constexpr int32_t k_FirstCapacity = 16;

} // namespace

NonSequenceSetBase::NonSequenceSetBase(int32_t capacity, int32_t id) : m_ID(id), m_Capacity(capacity) {
    if (capacity < 0) {
        throw ArgumentOutOfRangeError("The capacity of a set cannot be negative.");
    }
}

int32_t NonSequenceSetBase::TakeId(uint32_t& counter) {
    // Unsigned, so after the largest value it wraps to 0 and is stepped on to 1.
    if (++counter == 0) {
        ++counter;
    }
    return static_cast<int32_t>(counter);
}

int32_t NonSequenceSetBase::CapacityForNextSlot() const {
    // A set whose storage is not yet allocated keeps its requested capacity; 0 starts at 16, and a
    // full 16 grows to 32.
    if (m_UsedBufferLength < m_Capacity) {
        return m_Capacity;
    }
    return m_Capacity == 0 ? k_FirstCapacity : 2 * m_Capacity;
}

void NonSequenceSetBase::ThrowBadHandle(NonSequenceSetId id) const {
    if (!IsUsed(id.Index)) {
        throw IndexOutOfRangeError(
            fmt::format("index out of range, ElementId.Index={0} count={1}", id.Index, m_UsedBufferLength));
    }
    if (id.SetId != m_ID) {
        throw InvalidOperationError(fmt::format("array id error, ElementId.SetId={0} Set.ID={1}", id.SetId, m_ID));
    }
    // Index and set id both fit, so the slot is a free one.
    throw InvalidOperationError(fmt::format("element is not vaild, ElementId.Index={0}", id.Index));
}

} // namespace orrin
