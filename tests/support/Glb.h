#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/base/files/ByteStream.h"

namespace orrin::test {

/// A binary glTF file of the JSON and, unless it is empty, a binary chunk of the bytes, which its buffer 0 without a
/// URI holds. Both are padded to whole words, as the format asks.
inline Bytes GlbOf(std::string json, std::span<const uint8_t> binary = {}) {
    constexpr uint32_t k_Magic = 0x46546C67;
    constexpr uint32_t k_Version = 2;
    constexpr uint32_t k_Json = 0x4E4F534A;
    constexpr uint32_t k_Binary = 0x004E4942;
    json.resize((json.size() + 3) / 4 * 4, ' ');
    Bytes padded(binary.begin(), binary.end());
    padded.resize((padded.size() + 3) / 4 * 4);
    const auto jsonLength = static_cast<uint32_t>(json.size());
    const auto binaryLength = static_cast<uint32_t>(padded.size());
    Bytes file;
    const auto append = [&](const auto& values) {
        const auto* first = reinterpret_cast<const uint8_t*>(std::data(values));
        file.insert(file.end(), first, first + std::span(values).size_bytes());
    };
    const uint32_t length = 20 + jsonLength + (padded.empty() ? 0 : 8 + binaryLength);
    append(std::array<uint32_t, 5>{k_Magic, k_Version, length, jsonLength, k_Json});
    append(json);
    if (!padded.empty()) {
        append(std::array<uint32_t, 2>{binaryLength, k_Binary});
        append(padded);
    }
    return file;
}

/// The file as a copy in text mode leaves it, with each line feed written as a carriage return and a line feed.
inline Bytes CopiedAsText(std::span<const uint8_t> file) {
    Bytes copy;
    for (const uint8_t byte : file) {
        if (byte == '\n') {
            copy.push_back('\r');
        }
        copy.push_back(byte);
    }
    return copy;
}

} // namespace orrin::test
