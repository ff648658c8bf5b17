#include "engine/gfx/decoders/StbDecoding.h"

#include <fmt/format.h>
#include <stb_image.h>

#include "engine/io/InputLimits.h"

namespace orrin::engine {
namespace {

constexpr int k_ChannelCount = 4;

/// The one copy that a decoded image takes: out of the library's buffer, whose top row comes first, into ours, where
/// the bottom row does. Turning the rows over happens on the way.
Bytes CopyTurnedOver(const uint8_t* pixels, int2 size) {
    const size_t rowSize = static_cast<size_t>(size.x) * k_ChannelCount;
    Bytes turned(rowSize * size.y);
    for (size_t row = 0; row < static_cast<size_t>(size.y); ++row) {
        std::copy_n(pixels + (size.y - 1 - row) * rowSize, rowSize, turned.data() + row * rowSize);
    }
    return turned;
}

/// From the header alone. A file whose header cannot be read fails in the decoder.
void CheckSize(std::span<const uint8_t> bytes, std::string_view name) {
    int2 size{};
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) {
        return;
    }
    if (Max(size.x, size.y) > k_MaxTextureSide) {
        throw FormatError(fmt::format("{}: {}x{} pixels are too many for a texture", name, size.x, size.y));
    }
    if (static_cast<uint64_t>(size.x) * static_cast<uint64_t>(size.y) > k_MaxImagePixels) {
        throw FormatError(fmt::format("{}: {}x{} pixels, more than the {} that an image may have", name, size.x, size.y,
                                      k_MaxImagePixels));
    }
}

} // namespace

Bitmap DecodePixels(std::span<const uint8_t> bytes, std::string_view name, std::string_view form) {
    CheckSize(bytes, name);
    int2 size{};
    const std::unique_ptr<uint8_t, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, k_ChannelCount),
        stbi_image_free);
    if (!pixels) {
        throw FormatError(fmt::format("{}: the {} file's pixels cannot be read", name, form));
    }
    return {size, CopyTurnedOver(pixels.get(), size)};
}

} // namespace orrin::engine
