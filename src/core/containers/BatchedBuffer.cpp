/*
 * Formats and throws the views' range error, keeping fmt out of the template header.
 */
#include "core/containers/BatchedBuffer.h"

#include <fmt/format.h>

namespace orrin {

void ThrowOutsideBatchedBuffer(int32_t index, int32_t capacity) {
    throw IndexOutOfRangeError(fmt::format("index {0} out of range (0-{1})", index, capacity));
}

} // namespace orrin
