#pragma once

#include <array>
#include <bit>

#include "engine/base/files/ByteStream.h"
#include "engine/math/Vector.h"

namespace orrin::engine {

/// Why bytes could not be loaded as a navigation mesh. The numbers appear in logs.
enum class NavigationStatus : int32_t { Ok, WrongFormat, WrongSize, Damaged, BadHeader, BadLayer, TooComplex };

/// A baked navigation mesh: the walkable ground as layers of cells on a grid of tiles. Polygons are made from them at
/// run time, and made again around obstacles. Its bytes are the header, the layers and a checksum of both.
struct NavigationFile {
    /// In cells.
    static constexpr int32_t k_TileSide = 48;
    static constexpr int32_t k_MaxTilesAcross = 1024;
    static constexpr uint32_t k_MaxLayers = 16384;
    static constexpr std::array<char, 4> k_Format{'N', 'A', 'V', '1'};

    struct Header {
        std::array<char, 4> format = k_Format;
        uint32_t layerCount = 0;
        /// The lower corner of tile (0, 0).
        float3 origin{};
        float cellSize = 0;
        float cellHeight = 0;
        float agentHeight = 0;
        float agentClimb = 0;
    };

    /// One storey of one tile.
    struct Layer {
        using Cells = std::array<uint8_t, size_t{k_TileSide} * k_TileSide>;

        int2 tile{};
        int32_t storey = 0;
        float minY = 0;
        float maxY = 0;
        /// Above `minY`, in cell heights.
        Cells heights{};
        Cells areas{};
        /// A bit for each of -x, +z, +x and -z: the low four lead into this layer, the high four into another.
        Cells connections{};
    };

    /// The bytes are downloaded content, and nothing in them is trusted.
    NavigationStatus Read(std::span<const uint8_t> bytes);
    Bytes Write() const;

    float tileSize() const { return header.cellSize * k_TileSide; }

    Header header;
    std::vector<Layer> layers;
};

static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(NavigationFile::Header) == 36 && sizeof(NavigationFile::Layer) == 6932, "Stored without padding.");

} // namespace orrin::engine
