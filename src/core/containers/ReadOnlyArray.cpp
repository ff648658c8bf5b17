/*
 * Builds the range error from the caller's class name, the rejected index and contents already
 * turned into text.
 */
#include "core/containers/ReadOnlyArray.h"

#include <fmt/format.h>

namespace orrin {

void ThrowOutsideReadOnlyArray(std::string_view className, int64_t index, std::string_view contents) {
    throw IndexOutOfRangeError(
        fmt::format("{} index out of range! index={} array value is [{}]", className, index, contents));
}

} // namespace orrin
