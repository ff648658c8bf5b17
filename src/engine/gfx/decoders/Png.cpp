#include "engine/gfx/decoders/Png.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/io/InputLimits.h"

namespace orrin::engine {
namespace {

constexpr int k_ChannelCount = 4;
constexpr std::string_view k_Signature = "\x89PNG\r\n\x1A\n";

uint32_t ReadBigEndian(std::span<const uint8_t> bytes) {
    return uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

uint32_t Crc32(std::span<const uint8_t> bytes) {
    static constexpr auto k_Table = [] {
        constexpr uint32_t k_Polynomial = 0xEDB88320;
        std::array<uint32_t, 256> table{};
        for (uint32_t byte = 0; byte < table.size(); ++byte) {
            table[byte] = byte;
            for (int bit = 0; bit < 8; ++bit) {
                table[byte] = table[byte] >> 1 ^ (table[byte] & 1 ? k_Polynomial : 0);
            }
        }
        return table;
    }();
    uint32_t crc = UINT32_MAX;
    for (const uint8_t byte : bytes) {
        crc = crc >> 8 ^ k_Table[(crc ^ byte) & 0xFF];
    }
    return ~crc;
}

constexpr size_t k_FieldSize = 4;
/// A chunk's length, its type and the sum of its type and its data.
constexpr size_t k_ChunkOverhead = 3 * k_FieldSize;

/// Calls `visit` with each chunk whole, from its length to its sum, for as long as the chunks are well formed and it
/// answers true.
template <class Visit>
void ForEachChunk(std::span<const uint8_t> chunks, const Visit& visit) {
    while (chunks.size() >= k_ChunkOverhead && ReadBigEndian(chunks) <= chunks.size() - k_ChunkOverhead) {
        const std::span chunk = chunks.first(k_ChunkOverhead + ReadBigEndian(chunks));
        if (!visit(chunk)) {
            return;
        }
        chunks = chunks.subspan(chunk.size());
    }
}

std::string_view TypeOf(std::span<const uint8_t> chunk) {
    return AsText(chunk.subspan(k_FieldSize, k_FieldSize));
}

/// The decoder checks no sums, and would make a picture of many a damaged file.
bool AreChunksIntact(std::span<const uint8_t> chunks) {
    bool isWhole = false;
    ForEachChunk(chunks, [&](std::span<const uint8_t> chunk) {
        const std::span typeAndData = chunk.subspan(k_FieldSize, chunk.size() - 2 * k_FieldSize);
        if (Crc32(typeAndData) != ReadBigEndian(chunk.last(k_FieldSize))) {
            return false;
        }
        isWhole = TypeOf(chunk) == "IEND";
        return !isWhole;
    });
    return isWhole;
}

bool IsEmptyPixelChunk(std::span<const uint8_t> chunk) {
    return chunk.size() == k_ChunkOverhead && TypeOf(chunk) == "IDAT";
}

/// The decoder copies each chunk of pixels into a buffer that the first chunk with bytes makes, and so copies an empty
/// one that comes before it into no buffer at all. An empty chunk adds nothing, so a file that has one is given to the
/// decoder without it.
std::optional<Bytes> WithoutEmptyPixelChunks(std::span<const uint8_t> file) {
    const std::span<const uint8_t> chunks = file.subspan(k_Signature.size());
    bool hasOne = false;
    ForEachChunk(chunks, [&](std::span<const uint8_t> chunk) {
        hasOne = IsEmptyPixelChunk(chunk);
        return !hasOne;
    });
    if (!hasOne) {
        return std::nullopt;
    }
    Bytes kept(file.begin(), file.begin() + k_Signature.size());
    ForEachChunk(chunks, [&](std::span<const uint8_t> chunk) {
        if (!IsEmptyPixelChunk(chunk)) {
            kept.insert(kept.end(), chunk.begin(), chunk.end());
        }
        return true;
    });
    return kept;
}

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

/// A file whose header cannot be read fails in the decoder.
void CheckSize(std::span<const uint8_t> bytes, std::string_view name) {
    int2 size{};
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) {
        CheckImageSize(size, name);
    }
}

Bitmap DecodePixels(std::span<const uint8_t> bytes, std::string_view name) {
    CheckSize(bytes, name);
    int2 size{};
    const std::unique_ptr<uint8_t, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, k_ChannelCount),
        stbi_image_free);
    if (!pixels) {
        throw FormatError(fmt::format("{}: the PNG file's pixels cannot be read", name));
    }
    return {size, CopyTurnedOver(pixels.get(), size)};
}

} // namespace

void CheckImageSize(int2 size, std::string_view name) {
    if (Max(size.x, size.y) > k_MaxTextureSide) {
        throw FormatError(fmt::format("{}: {}x{} pixels, more than the {} on a side that a texture may have", name,
                                      size.x, size.y, k_MaxTextureSide));
    }
    if (static_cast<uint64_t>(size.x) * static_cast<uint64_t>(size.y) > k_MaxImagePixels) {
        throw FormatError(fmt::format("{}: {}x{} pixels, more than the {} that an image may have", name, size.x, size.y,
                                      k_MaxImagePixels));
    }
}

bool IsPng(std::span<const uint8_t> bytes) {
    return AsText(bytes).starts_with(k_Signature);
}

Bitmap DecodePng(std::span<const uint8_t> bytes, std::string_view name) {
    if (bytes.size() > INT32_MAX || !IsPng(bytes) || !AreChunksIntact(bytes.subspan(k_Signature.size()))) {
        throw FormatError(fmt::format("{}: not a PNG file, or a damaged one", name));
    }
    if (const std::optional<Bytes> kept = WithoutEmptyPixelChunks(bytes)) {
        return DecodePixels(*kept, name);
    }
    return DecodePixels(bytes, name);
}

Bytes EncodePng(std::span<const Color32> pixels, int2 size) {
    if (size.x < 1 || size.y < 1 || pixels.size() != static_cast<size_t>(size.x) * size.y) {
        throw ArgumentOutOfRangeError(fmt::format("{} pixels are not {}x{}.", pixels.size(), size.x, size.y));
    }
    const auto append = [](void* out, void* data, int length) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        static_cast<Bytes*>(out)->insert(static_cast<Bytes*>(out)->end(), bytes, bytes + length);
    };
    // From the top row, which is the last, upward: a negative stride turns the rows over without a copy.
    const int rowSize = size.x * k_ChannelCount;
    const auto* topRow = reinterpret_cast<const uint8_t*>(pixels.data()) + static_cast<size_t>(size.y - 1) * rowSize;
    Bytes file;
    if (!stbi_write_png_to_func(append, &file, size.x, size.y, k_ChannelCount, topRow, -rowSize)) {
        throw std::bad_alloc();
    }
    return file;
}

AssetRef<Texture> CreateTexture(Bitmap bitmap) {
    return MakeAsset<Texture>(TextureLayout{bitmap.size}, std::move(bitmap.pixels));
}

} // namespace orrin::engine
