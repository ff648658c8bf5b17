/*
 * Picks the exception that explains a failed element access.
 */
#include "core/containers/UnsafeArray.h"

#include <fmt/format.h>

namespace orrin {

void ThrowOutsideUnsafeArray(int32_t index, int32_t length) {
    if (index < 0 || index >= length) {
        throw IndexOutOfRangeError(fmt::format("{0} OutofRange [0,{1}]!", index, length));
    }
    // The index fits, so the missing block is the cause.
    throw NullReferenceError("m_Ptr is null!");
}

} // namespace orrin
