#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace orrin::engine {

/// The frames that a WAV file's header says its samples hold, which a file cut short does not. None for another kind
/// of file, for a form that packs several frames into a block, and where the header gives no length.
std::optional<uint64_t> PromisedWaveFrames(std::span<const uint8_t> file);

} // namespace orrin::engine
