#pragma once

#include <optional>

#include "engine/base/files/ByteStream.h"

/// The standard alphabet, padded with '='.
namespace orrin::engine::Base64 {

std::string Encode(std::span<const uint8_t> bytes);

/// Blanks and line breaks are passed over. Nothing for any other text that `Encode` could not have given.
std::optional<Bytes> Decode(std::string_view text);

} // namespace orrin::engine::Base64
