#include "engine/gfx/decoders/Jpeg.h"

#include <fmt/format.h>

#include "engine/gfx/decoders/StbDecoding.h"

namespace orrin::engine {
namespace {

/// A marker is this byte and its code; all but a few codes are followed by a big-endian length that counts itself.
constexpr uint8_t k_Marker = 0xFF;
constexpr uint8_t k_StartOfImage = 0xD8;
constexpr uint8_t k_EndOfImage = 0xD9;
constexpr uint8_t k_StartOfScan = 0xDA;
constexpr uint8_t k_FirstRestart = 0xD0;
constexpr uint8_t k_LastRestart = 0xD7;
constexpr uint8_t k_Temporary = 0x01;
constexpr size_t k_MarkerSize = 2;
constexpr size_t k_LengthSize = 2;

bool HasNoLength(uint8_t code) {
    return code == k_Temporary || (code >= k_FirstRestart && code <= k_LastRestart);
}

/// A scan's coded data ends at the first marker other than a restart; a marker byte in the data is followed by a 0.
size_t EndOfScan(std::span<const uint8_t> file, size_t at) {
    for (; at + 1 < file.size(); ++at) {
        if (file[at] == k_Marker && file[at + 1] != 0 && !HasNoLength(file[at + 1])) {
            return at;
        }
    }
    return file.size();
}

/// The decoder takes a file cut short for a whole one and makes up the pixels that are missing, so the file's segments
/// are walked up to the end of the image first.
bool IsWhole(std::span<const uint8_t> file) {
    size_t at = k_MarkerSize;
    while (at + k_MarkerSize <= file.size() && file[at] == k_Marker) {
        const uint8_t code = file[at + 1];
        if (code == k_EndOfImage) {
            return true;
        }
        if (code == k_Marker || HasNoLength(code)) {
            at += code == k_Marker ? 1 : k_MarkerSize;
            continue;
        }
        if (at + k_MarkerSize + k_LengthSize > file.size()) {
            return false;
        }
        const size_t length = size_t{file[at + 2]} << 8 | file[at + 3];
        if (length < k_LengthSize || length > file.size() - at - k_MarkerSize) {
            return false;
        }
        at += k_MarkerSize + length;
        if (code == k_StartOfScan) {
            at = EndOfScan(file, at);
        }
    }
    return false;
}

} // namespace

bool IsJpeg(std::span<const uint8_t> bytes) {
    return bytes.size() > k_MarkerSize && bytes[0] == k_Marker && bytes[1] == k_StartOfImage && bytes[2] == k_Marker;
}

Bitmap DecodeJpeg(std::span<const uint8_t> bytes, std::string_view name) {
    if (bytes.size() > INT32_MAX || !IsJpeg(bytes) || !IsWhole(bytes)) {
        throw FormatError(fmt::format("{}: not a JPEG file, or a damaged one", name));
    }
    return DecodePixels(bytes, name, "JPEG");
}

} // namespace orrin::engine
