#include "engine/gfx/decoders/Jpeg.h"

#include <algorithm>
#include <array>
#include <memory>

#include <fmt/format.h>
#include <turbojpeg.h>

namespace orrin::engine {
namespace {

/// Bottom row first, as a `Bitmap` has it. What the library would mend with a warning, such as a file cut short, whose
/// missing rows it would make grey, is refused, and so is a progressive file of more than the 500 scans that the
/// library allows with it, which a hostile file has in the thousands to take minutes to decode. Stray bytes between
/// segments, which do the picture no harm, are refused with the rest: the library reports only its first warning, and a
/// later one, from a scan cut short, would go unseen.
constexpr int k_Flags = TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;

using Decompressor = std::unique_ptr<void, decltype(&tjDestroy)>;

Decompressor MakeDecompressor() {
    Decompressor decompressor(tjInitDecompress(), tjDestroy);
    if (!decompressor) {
        throw std::bad_alloc();
    }
    return decompressor;
}

[[noreturn]] void Refuse(const Decompressor& decompressor, std::string_view name) {
    throw FormatError(
        fmt::format("{}: the JPEG file's pixels cannot be read: {}", name, tjGetErrorStr2(decompressor.get())));
}

/// From the header alone, which the library reads up to the frame's start.
int2 SizeOf(const Decompressor& decompressor, std::span<const uint8_t> bytes, std::string_view name) {
    int2 size{};
    int subsampling = 0;
    int colourSpace = 0;
    if (tjDecompressHeader3(decompressor.get(), bytes.data(), bytes.size(), &size.x, &size.y, &subsampling,
                            &colourSpace) != 0) {
        Refuse(decompressor, name);
    }
    // A file of tables alone has no picture.
    if (Min(size.x, size.y) < 1) {
        throw FormatError(fmt::format("{}: the JPEG file has no picture", name));
    }
    // The library has no conversion from ink to light, and would refuse it only in words of its own.
    if (colourSpace == TJCS_CMYK || colourSpace == TJCS_YCCK) {
        throw FormatError(fmt::format("{}: the JPEG file is in CMYK, and a texture must be in RGB or grey", name));
    }
    return size;
}

} // namespace

/// The start-of-image marker, and the first byte of the next segment's marker.
bool IsJpeg(std::span<const uint8_t> bytes) {
    constexpr std::array<uint8_t, 3> k_Signature = {0xFF, 0xD8, 0xFF};
    return bytes.size() >= k_Signature.size() && std::ranges::equal(bytes.first(k_Signature.size()), k_Signature);
}

Bitmap DecodeJpeg(std::span<const uint8_t> bytes, std::string_view name) {
    if (!IsJpeg(bytes)) {
        throw FormatError(fmt::format("{}: not a JPEG file", name));
    }
    const Decompressor decompressor = MakeDecompressor();
    const int2 size = SizeOf(decompressor, bytes, name);
    CheckImageSize(size, name);
    constexpr size_t k_ChannelCount = 4;
    Bitmap bitmap{size, Bytes(static_cast<size_t>(size.x) * size.y * k_ChannelCount)};
    // Rows of no pitch lie one after the other.
    constexpr int k_PackedRows = 0;
    if (tjDecompress2(decompressor.get(), bytes.data(), bytes.size(), bitmap.pixels.data(), size.x, k_PackedRows,
                      size.y, TJPF_RGBA, k_Flags) != 0) {
        Refuse(decompressor, name);
    }
    return bitmap;
}

} // namespace orrin::engine
