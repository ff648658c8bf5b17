#pragma once

#include <cstdint>

/// How much the input from outside may take, far above what real content needs, so that a broken or hostile server or
/// file is refused with a clear error before it fills the memory or the disk.
namespace orrin::engine::InputLimits {

constexpr int64_t k_MiB = 1024 * 1024;

/// An unpack may write this share more than its list declares (1 in 8), for what the list rounds or leaves out.
constexpr int64_t k_UnpackMarginDivisor = 8;
/// And never less than this much more, so that a small pack has some room too.
constexpr int64_t k_UnpackMarginFloor = k_MiB;
/// What an unpack may write when its list declares no size, as for a catalogue's zip.
constexpr int64_t k_UndeclaredUnpackBytes = 256 * k_MiB;
/// What an unpack leaves free on the disk, for the logs, the settings and the game.
constexpr int64_t k_FreeDiskReserve = 64 * k_MiB;

} // namespace orrin::engine::InputLimits
