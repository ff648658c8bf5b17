#pragma once

#include <cstdint>

namespace orrin::sample {

/// What the module and the game server say to each other. A frame is a 16-bit length, the 16-bit message, and a text
/// behind its own 16-bit length. The numbers are little-endian on the way to the server and big-endian on the way back.
enum class Message : uint16_t {
    /// The player's id, answered with a greeting.
    Hello = 1,
    /// A line of chat, answered with the same line.
    Say = 2,
};

} // namespace orrin::sample
