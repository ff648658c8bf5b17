#include "engine/audio/WaveHeader.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/files/ByteStream.h"

namespace orrin::engine {
namespace {

using ByteView = std::span<const uint8_t>;

constexpr size_t k_IdSize = 4;
constexpr size_t k_ChunkHeaderSize = 8;
/// After "RIFF", the file's size and "WAVE".
constexpr size_t k_FirstChunkAt = 12;

/// Places in the "fmt " chunk.
constexpr size_t k_FormatAt = 0;
constexpr size_t k_BlockAlignAt = 12;
constexpr size_t k_SubFormatAt = 24;
constexpr uint16_t k_ExtensibleFormat = 0xFFFE;
/// Integer and float samples, A-law and µ-law: the forms whose block is one frame.
constexpr std::array<uint16_t, 4> k_FrameBlockFormats = {1, 3, 6, 7};

/// What writers that cannot seek back to the header put in place of the length, such as sox and others writing to a
/// pipe. Such a file holds what it holds.
constexpr std::array<uint32_t, 2> k_UnknownLengths = {0x7FFF'F000, 0xFFFF'FFFF};

template <class T>
T LittleEndianAt(ByteView bytes, size_t at) {
    T value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        value |= static_cast<T>(bytes[at + i]) << (8 * i);
    }
    return value;
}

std::string_view IdAt(ByteView bytes, size_t at) {
    return AsText(bytes.subspan(at, k_IdSize));
}

/// The bytes of one frame, for the forms whose block is one frame.
std::optional<uint16_t> FrameSizeIn(ByteView format) {
    if (format.size() < k_BlockAlignAt + sizeof(uint16_t)) {
        return std::nullopt;
    }
    uint16_t tag = LittleEndianAt<uint16_t>(format, k_FormatAt);
    if (tag == k_ExtensibleFormat && format.size() >= k_SubFormatAt + sizeof(uint16_t)) {
        tag = LittleEndianAt<uint16_t>(format, k_SubFormatAt);
    }
    const auto frameSize = LittleEndianAt<uint16_t>(format, k_BlockAlignAt);
    if (frameSize == 0 || std::ranges::find(k_FrameBlockFormats, tag) == k_FrameBlockFormats.end()) {
        return std::nullopt;
    }
    return frameSize;
}

} // namespace

std::optional<uint64_t> PromisedWaveFrames(ByteView file) {
    if (file.size() < k_FirstChunkAt || IdAt(file, 0) != "RIFF" || IdAt(file, k_FirstChunkAt - k_IdSize) != "WAVE") {
        return std::nullopt;
    }
    std::optional<uint16_t> frameSize;
    for (uint64_t at = k_FirstChunkAt; at + k_ChunkHeaderSize <= file.size();) {
        const auto size = LittleEndianAt<uint32_t>(file, at + k_IdSize);
        if (IdAt(file, at) == "fmt ") {
            const ByteView rest = file.subspan(at + k_ChunkHeaderSize);
            frameSize = FrameSizeIn(rest.first(std::min<size_t>(size, rest.size())));
        } else if (IdAt(file, at) == "data") {
            if (!frameSize || std::ranges::find(k_UnknownLengths, size) != k_UnknownLengths.end()) {
                return std::nullopt;
            }
            return size / *frameSize;
        }
        // A chunk of an odd size is followed by a byte of padding.
        at += k_ChunkHeaderSize + size + size % 2;
    }
    return std::nullopt;
}

} // namespace orrin::engine
