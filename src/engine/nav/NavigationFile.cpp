/*
 * Reads and writes the binary form of a baked mesh. Writing appends the header, the layers and an
 * MD5 checksum as text; reading tests format and size first, then the checksum, and copies the
 * layers out once these agree. The values are tested as well, because a matching checksum says
 * nothing about their ranges.
 */
#include "engine/nav/NavigationFile.h"

#include <algorithm>
#include <cstring>

#include <recastnavigation/DetourTileCacheBuilder.h>

#include "engine/io/Digest.h"

namespace orrin::engine {
namespace {

using Header = NavigationFile::Header;
using Layer = NavigationFile::Layer;

constexpr size_t k_ChecksumLength = 32;
constexpr float k_MinLength = 1e-3f;
constexpr float k_MaxLength = 1e3f;
constexpr float k_MaxCoordinate = 1e7f;
constexpr int32_t k_MaxStorey = 255;

enum Connection : uint8_t { k_ToLeft = 1, k_ToFront = 2, k_ToRight = 4, k_ToBack = 8 };

std::string ChecksumOf(std::span<const uint8_t> bytes) {
    return Digest::Of(Digest::Kind::Md5, bytes);
}

/// False for a NaN.
template <class T>
bool IsWithin(T value, T min, T max) {
    return value >= min && value <= max;
}

bool IsCoordinate(float value) {
    return IsWithin(value, -k_MaxCoordinate, k_MaxCoordinate);
}

bool IsSound(const Header& header) {
    const auto isLength = [](float value) { return IsWithin(value, k_MinLength, k_MaxLength); };
    return std::ranges::all_of(std::array{header.origin.x, header.origin.y, header.origin.z}, IsCoordinate) &&
           std::ranges::all_of(std::array{header.cellSize, header.cellHeight, header.agentHeight}, isLength) &&
           IsWithin(header.agentClimb, 0.0f, k_MaxLength);
}

/// The polygon builder follows connections without checking where they lead.
bool HasConnectionOverEdge(const Layer& layer) {
    constexpr int32_t k_Side = NavigationFile::k_TileSide;
    const auto at = [&layer](int32_t x, int32_t z) { return layer.connections[x + z * k_Side]; };
    // Cells are stored row by row, so a step right from cell (47, 1), index 95, would land on (0,
    // 2), and one from the last cell, 2303, outside the array. The high four bits are not tested,
    // as leading out of the layer is their purpose.
    for (int32_t i = 0; i < k_Side; ++i) {
        if ((at(0, i) & k_ToLeft) || (at(k_Side - 1, i) & k_ToRight) || (at(i, 0) & k_ToBack) ||
            (at(i, k_Side - 1) & k_ToFront)) {
            return true;
        }
    }
    return false;
}

bool IsSoundLayer(const Layer& layer) {
    constexpr int32_t k_LastTile = NavigationFile::k_MaxTilesAcross - 1;
    return IsWithin(layer.tile.x, 0, k_LastTile) && IsWithin(layer.tile.y, 0, k_LastTile) &&
           IsWithin(layer.storey, 0, k_MaxStorey) && IsCoordinate(layer.minY) &&
           IsWithin(layer.maxY, layer.minY, k_MaxCoordinate) && !HasConnectionOverEdge(layer) &&
           std::ranges::max(layer.areas) <= DT_TILECACHE_WALKABLE_AREA;
}

template <class T>
void Append(Bytes& bytes, std::span<const T> values) {
    const auto* first = reinterpret_cast<const uint8_t*>(values.data());
    bytes.insert(bytes.end(), first, first + values.size_bytes());
}

} // namespace

NavigationStatus NavigationFile::Read(std::span<const uint8_t> bytes) {
    if (bytes.size() < sizeof(Header)) {
        return NavigationStatus::WrongFormat;
    }
    // A failed read leaves the members partly overwritten, so use them after `Ok` alone.
    std::memcpy(&header, bytes.data(), sizeof(Header));
    if (header.format != k_Format) {
        return NavigationStatus::WrongFormat;
    }
    // The count is limited before the size and the allocation depend on it. One layer makes 36 +
    // 6932 + 32 = 7000 bytes, and no other size is accepted for it.
    if (header.layerCount > k_MaxLayers ||
        bytes.size() != sizeof(Header) + header.layerCount * sizeof(Layer) + k_ChecksumLength) {
        return NavigationStatus::WrongSize;
    }
    if (ChecksumOf(bytes.first(bytes.size() - k_ChecksumLength)) != AsText(bytes.last(k_ChecksumLength))) {
        return NavigationStatus::Damaged;
    }
    if (!IsSound(header)) {
        return NavigationStatus::BadHeader;
    }
    layers.resize(header.layerCount);
    for (size_t i = 0; i < layers.size(); ++i) {
        std::memcpy(&layers[i], &bytes[sizeof(Header) + i * sizeof(Layer)], sizeof(Layer));
    }
    return std::ranges::all_of(layers, IsSoundLayer) ? NavigationStatus::Ok : NavigationStatus::BadLayer;
}

Bytes NavigationFile::Write() const {
    // `layerCount` does not follow the list while layers are added, so the stored count is taken
    // from the list itself.
    Header counted = header;
    counted.layerCount = static_cast<uint32_t>(layers.size());
    Bytes bytes;
    Append<Header>(bytes, {&counted, 1});
    Append<Layer>(bytes, layers);
    // The checksum is computed before `Append` starts to change `bytes`, so it covers the header
    // and the layers but not itself.
    Append<char>(bytes, ChecksumOf(bytes));
    return bytes;
}

} // namespace orrin::engine
