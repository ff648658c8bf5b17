#pragma once

#include <cstdint>

/// Packs two ids into one of twice the width, the first in the high half, and takes them apart again.
namespace orrin::BitOperation {

constexpr uint64_t UINT64_ID(uint32_t k1, uint32_t k2) {
    return uint64_t{k1} << 32 | k2;
}

constexpr uint32_t FIRST_UINT64_ID(uint64_t k) {
    return static_cast<uint32_t>(k >> 32);
}

constexpr uint32_t SECOND_UINT64_ID(uint64_t k) {
    return static_cast<uint32_t>(k);
}

constexpr uint32_t UINT_ID(uint16_t k1, uint16_t k2) {
    return uint32_t{k1} << 16 | k2;
}

constexpr uint16_t FIRST_UINT_ID(uint32_t k) {
    return static_cast<uint16_t>(k >> 16);
}

constexpr uint16_t SECOND_UINT_ID(uint32_t k) {
    return static_cast<uint16_t>(k);
}

constexpr uint16_t USHORT_ID(uint8_t k1, uint8_t k2) {
    return static_cast<uint16_t>(k1 << 8 | k2);
}

constexpr uint8_t FIRST_USHORT_ID(uint16_t k) {
    return static_cast<uint8_t>(k >> 8);
}

constexpr uint8_t SECOND_USHORT_ID(uint16_t k) {
    return static_cast<uint8_t>(k);
}

} // namespace orrin::BitOperation
