// An image from a bundle, decoded as a load does. The decoder refuses a chunk whose sum is wrong, which a fuzzer would
// rarely get right, so when the first byte is odd the harness mends the sums first. Whatever decodes must encode and
// decode again to the same pixels.
#include "engine/gfx/decoders/Png.h"

#include <zlib.h>

#include "fuzz/Harness.h"

namespace orrin::fuzz {
namespace {

constexpr size_t k_SignatureSize = 8;
constexpr size_t k_FieldSize = 4;
constexpr size_t k_ChannelCount = 4;
/// Larger pictures take long to encode again, and the first decode has covered them.
constexpr size_t k_MaxPixelsEncoded = 1 << 16;

uint32_t ReadBigEndian(std::span<const uint8_t> bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

void WriteBigEndian(uint32_t value, std::span<uint8_t> bytes) {
    for (size_t i = 0; i < k_FieldSize; ++i) {
        bytes[i] = static_cast<uint8_t>(value >> (8 * (k_FieldSize - 1 - i)));
    }
}

/// Each chunk is its length, its type, its data and the sum of the type and the data.
void MendSums(std::span<uint8_t> file) {
    std::span<uint8_t> chunks = file.subspan(std::min(k_SignatureSize, file.size()));
    while (chunks.size() >= 3 * k_FieldSize && ReadBigEndian(chunks) <= chunks.size() - 3 * k_FieldSize) {
        const std::span<uint8_t> typeAndData = chunks.subspan(k_FieldSize, k_FieldSize + ReadBigEndian(chunks));
        const auto sum = static_cast<uint32_t>(crc32(0, typeAndData.data(), static_cast<uInt>(typeAndData.size())));
        chunks = chunks.subspan(k_FieldSize + typeAndData.size());
        WriteBigEndian(sum, chunks);
        chunks = chunks.subspan(k_FieldSize);
    }
}

void CheckBitmap(const Bitmap& bitmap) {
    Check(bitmap.size.x > 0 && bitmap.size.y > 0, "a picture has pixels");
    Check(bitmap.pixels.size() == static_cast<size_t>(bitmap.size.x) * bitmap.size.y * k_ChannelCount,
          "a picture has four bytes for each pixel");
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    const std::optional<Bytes> file = Mended(input, MendSums);
    Bitmap bitmap;
    if (!file || !Parses<FormatError>([&] { bitmap = DecodePng(*file, "input.png"); })) {
        return;
    }
    CheckBitmap(bitmap);
    if (bitmap.pixels.size() / k_ChannelCount <= k_MaxPixelsEncoded) {
        const std::span pixels(reinterpret_cast<const Color32*>(bitmap.pixels.data()),
                               bitmap.pixels.size() / k_ChannelCount);
        Check(DecodePng(EncodePng(pixels, bitmap.size), "again.png").pixels == bitmap.pixels,
              "a picture encodes and decodes to the same pixels");
    }
}

} // namespace orrin::fuzz
