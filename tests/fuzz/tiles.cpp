// A tile layer in either of its forms, which the first byte picks: the compact stream of a quadtree, read, walked and
// written again; or a comma-separated file of a grid whose size the next two bytes give, read and made compact. The
// compact form must hold the same tiles.
#include "core/tiles/SparseQuadTree.h"
#include "core/tiles/TileDataCSV.h"
#include "fuzz/Harness.h"

namespace orrin::fuzz {
namespace {

using Tree = SparseQuadTree<uint8_t>;
using Layer = TileDataCSV<uint8_t>;

/// Small enough to compare every tile.
constexpr int k_MaxGridSide = 64;
constexpr size_t k_GridSizeBytes = 2;

Bytes Written(const Tree& tree) {
    MemoryStream stream;
    tree.WriteTo(stream);
    return stream.bytes();
}

void CheckRegions(const Tree& tree) {
    for (const TileDataNodeInfo<uint8_t>& region : tree) {
        Check(region.Size > 0, "a region covers tiles");
        uint8_t value = 0;
        if (Parses<IndexOutOfRangeError>([&] { value = tree[{region.MinPos.x, region.MinPos.y}]; })) {
            Check(value == region.Data, "a region's first tile has the region's value");
        }
    }
}

void ReadCompact(std::span<const uint8_t> input) {
    const std::shared_ptr<Tree> tree = Tree::Create();
    MemoryStream stream({input.begin(), input.end()});
    if (Parses<FormatError>([&] { tree->ReadFrom(stream); })) {
        CheckRegions(*tree);
        const Bytes written = Written(*tree);
        MemoryStream again(written);
        tree->ReadFrom(again);
        Check(Written(*tree) == written, "a layer reads back as it was written");
    }
    tree->Release();
}

void ReadGrid(int2 tileCount, std::span<const uint8_t> input) {
    const std::shared_ptr<Layer> layer = Layer::Create();
    if (layer->Load(tileCount, WriteInput(input, "layer.csv"))) {
        const std::shared_ptr<Tree> tree = layer->AsSparseQuadTree();
        for (int y = 0; y < tileCount.y; ++y) {
            for (int x = 0; x < tileCount.x; ++x) {
                Check((*tree)[{x, y}] == (*layer)[{x, y}], "the compact form holds the file's tiles");
            }
        }
    }
    layer->Release();
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    if (input.size() <= k_GridSizeBytes) {
        return;
    }
    if (input[0] % 2 == 0) {
        ReadCompact(input.subspan(1));
    } else {
        const int2 tileCount(1 + input[1] % k_MaxGridSide, 1 + input[2] % k_MaxGridSide);
        ReadGrid(tileCount, input.subspan(1 + k_GridSizeBytes));
    }
}

} // namespace orrin::fuzz
