#include "engine/gfx/decoders/Jpeg.h"

#include <fmt/format.h>

#include "engine/gfx/decoders/StbDecoding.h"

namespace orrin::engine {

/// The start-of-image marker, and the first byte of the next segment's marker.
bool IsJpeg(std::span<const uint8_t> bytes) {
    constexpr std::array<uint8_t, 3> k_Signature = {0xFF, 0xD8, 0xFF};
    return bytes.size() >= k_Signature.size() && std::ranges::equal(bytes.first(k_Signature.size()), k_Signature);
}

Bitmap DecodeJpeg(std::span<const uint8_t> bytes, std::string_view name) {
    if (bytes.size() > INT32_MAX || !IsJpeg(bytes)) {
        throw FormatError(fmt::format("{}: not a JPEG file", name));
    }
    return DecodePixels(bytes, name, "JPEG");
}

} // namespace orrin::engine
