#pragma once

#include <span>

#include "engine/base/Error.h"

namespace orrin::engine {

/// The checked `subspan`: throws `ArgumentOutOfRangeError` unless all of it lies inside.
template <class Byte>
std::span<Byte> Slice(std::span<Byte> bytes, int32_t offset, int32_t count) {
    if (offset < 0 || count < 0 || int64_t{offset} + count > std::ssize(bytes)) [[unlikely]] {
        throw ArgumentOutOfRangeError("The bytes lie outside the array.");
    }
    return bytes.subspan(offset, count);
}

} // namespace orrin::engine
