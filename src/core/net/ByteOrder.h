#pragma once

#include <algorithm>
#include <array>
#include <bit>

#include "engine/base/Slice.h"
#include "engine/base/files/ByteStream.h"

/// Numbers as bytes. A vector is its components one after the other.
namespace orrin::ByteOrder {

static_assert(std::endian::native == std::endian::little, "A value's own bytes are taken for its little-endian form");

template <class T>
using BytesOf = std::array<uint8_t, sizeof(T)>;

template <class T>
BytesOf<T> ToLittleEndian(T value) {
    return std::bit_cast<BytesOf<T>>(value);
}

template <class T>
T FromLittleEndian(std::span<const uint8_t, sizeof(T)> bytes) {
    BytesOf<T> copy;
    std::copy(bytes.begin(), bytes.end(), copy.begin());
    return std::bit_cast<T>(copy);
}

/// Reverses `len` bytes from `start` in place. Throws when they lie outside `bytes`.
inline void Reverse(std::span<uint8_t> bytes, int32_t start, int32_t len) {
    if (len > 0) {
        std::ranges::reverse(Slice(bytes, start, len));
    }
}

} // namespace orrin::ByteOrder
