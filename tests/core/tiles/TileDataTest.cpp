/*
 * Checks the path of a tile layer from CSV text to a quad tree of uniform squares, to a byte
 * stream and back. Tests build a tree from a flat list of tiles or load a layer from a file, then
 * compare single tiles, regions or the exact bytes. Failures come in several forms: a badly shaped
 * file is logged and Load answers false, while a bad stream, a full palette or a missing file
 * throws. Layers and trees made with Create are released by hand where the test counts native
 * allocations.
 */
#include <numeric>

#include <fmt/format.h>

#include "core/io/FileUtils.h"
#include "core/tiles/TileDataCSV.h"
#include "engine/base/files/Files.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class TileData : public EngineTest {
protected:
    template <class T>
    static Bytes StreamOf(const SparseQuadTree<T>& tree) {
        MemoryStream stream;
        tree.WriteTo(stream);
        return stream.bytes();
    }

    template <class T>
    static void Read(SparseQuadTree<T>& tree, Bytes bytes) {
        MemoryStream stream(std::move(bytes));
        tree.ReadFrom(stream);
    }

    const std::string path = FileUtils::GetCachePath("layer.csv");
};

TEST_F(TileData, ALargeLayerGoesFromTextToTreeToStreamAndBack) {
    constexpr int k_Side = 1024;
    // Blocks of 40 x 24 tiles with values 0 to 4, broken by scattered single tiles that are 300
    // lower. Tile (40, 0) is 1, since 1240 % 997 is 243, while tile (0, 0) is -300. The blocks
    // give large squares to merge, the single tiles force splits down to size one, and the
    // negative values need the signed 16 bits.
    const auto valueAt = [](int x, int y) { return (x / 40 + y / 24) % 5 - ((x * 31 + y) % 997 == 0 ? 300 : 0); };
    std::string text;
    // The file's first line is the row with the highest y, so the rows are written from the top
    // down.
    for (int y = k_Side - 1; y >= 0; --y) {
        for (int x = 0; x < k_Side; ++x) {
            text.append(std::to_string(valueAt(x, y))).append(x + 1 < k_Side ? "," : "\r\n");
        }
    }
    Files::WriteText(path, text);

    const auto layer = TileDataCSV<int16_t>::Create();
    ASSERT_TRUE(layer->LoadAsync({k_Side, k_Side}, path).get());
    const auto tree = SparseQuadTree<int16_t>::Create();
    Read(*tree, StreamOf(*layer->AsSparseQuadTree()));

    int wrongTiles = 0;
    for (int i = 0; i < k_Side * k_Side; ++i) {
        wrongTiles += (*tree)[{i % k_Side, i / k_Side}] != valueAt(i % k_Side, i / k_Side);
    }
    EXPECT_EQ(wrongTiles, 0);
    EXPECT_THROW(((*tree)[{k_Side, 0}]), IndexOutOfRangeError);

    layer->Release();
    tree->Release();
    // A buffer left behind by the layer, by either tree or by the reading would show up here.
    EXPECT_EQ(NativeMemory::LiveCount(AllocationKind::Persistent), 0);
}

// Compares with bytes written out in full. A change to the order or width of the fields would
// still pass a round trip, but would make streams stored earlier unreadable.
TEST_F(TileData, TheStreamFormIsFixed) {
    SparseQuadTree<uint8_t> tree;
    tree.Init({2, 2}, {1, 1, 1, 2});
    EXPECT_EQ(fmt::format("{:02x}", fmt::join(StreamOf(tree), "")),
              "020102020002000200050000000000000002000000000000010001010000000100010000010001000101000100010002");
}

TEST_F(TileData, RegionsAreTheLargestUniformSquares) {
    SparseQuadTree<bool> tree;
    // Tiles go row by row from y = 0: 1 1 0, then 1 1 1, then 0 0 1. The square at (0,2) has size
    // 2 although its upper half lies outside the 3 x 3 layer, so places outside do not stop a
    // merge.
    tree.Init({3, 3}, {true, true, false, true, true, true, false, false, true});
    std::string regions;
    for (const TileDataNodeInfo<bool>& region : tree) {
        regions += fmt::format("{}x{}={:d} ", region.MinPos.ToString(), region.Size, region.Data);
    }
    EXPECT_EQ(regions, "(0,0)x2=1 (2,0)x1=0 (2,1)x1=1 (0,2)x2=0 (2,2)x2=1 ");

    auto enumerator = tree.GetEnumerator();
    // A new Init replaces the nodes that the enumerator walks, so it has to refuse to go on.
    tree.Init({1, 1}, {true});
    EXPECT_THROW(enumerator.MoveNext(), InvalidOperationError);
}

TEST_F(TileData, ThePaletteHolds254Values) {
    std::vector<int32_t> values(255);
    std::iota(values.begin(), values.end(), 0);
    SparseQuadTree<int32_t> tree;
    // Uses the first 254 of the 255 values, which just fit. One tile more brings in the last value
    // and throws, and the tree is then empty instead of keeping its earlier content.
    tree.Init({254, 1}, values);
    EXPECT_THAT(
        [&] {
            tree.Init({255, 1}, values);
        },
        ThrowsMessage<Error>(StrEq("Data count out of range! count=255")));
    EXPECT_FALSE(tree.Inited());
}

TEST_F(TileData, ADamagedStreamGivesAnErrorOrAUsableTree) {
    SparseQuadTree<uint8_t> tree;
    tree.Init({3, 3}, {1, 1, 2, 1, 1, 3, 2, 3, 1});
    const Bytes good = StreamOf(tree);

    std::vector<std::string> failures;
    // Reads each shorter beginning of the stream, from no bytes to all but the last. Neighbouring
    // equal messages are merged, so the list shows the parts of the stream in the order in which
    // they are read.
    for (auto end = good.begin(); end != good.end(); ++end) {
        try {
            Read(tree, {good.begin(), end});
            ADD_FAILURE() << "read from " << end - good.begin() << " bytes";
        } catch (const FormatError& error) {
            failures.emplace_back(error.what());
        }
    }
    failures.erase(std::unique(failures.begin(), failures.end()), failures.end());
    EXPECT_THAT(failures, ElementsAre("Read data count error!", "Read data value error!", "Read data size error!",
                                      "Read space size error!", "Read node count error!", "Read root node error!",
                                      "Read node error!"));

    for (size_t bit = 0; bit < good.size() * 8; ++bit) {
        Bytes damaged = good;
        // Flips one bit: bit 10 is in byte 1 under the mask 1 << 2. The stream has no room for a
        // promise that each flip is noticed, so a changed value may load, but then the regions and
        // the lookup by position must agree.
        damaged[bit / 8] ^= 1 << bit % 8;
        try {
            Read(tree, damaged);
        } catch (const FormatError&) {
            EXPECT_FALSE(tree.Inited());
            continue;
        }
        for (const TileDataNodeInfo<uint8_t>& region : tree) {
            EXPECT_EQ((tree[{region.MinPos.x, region.MinPos.y}]), region.Data);
        }
    }
}

TEST_F(TileData, AFileOfTheWrongShapeIsReported) {
    // For a layer of 2 x 2: a blank line, which counts as a row of one field, then a row too many,
    // then 256, which does not fit in uint8_t, and last a row too few.
    const std::pair<const char*, const char*> cases[] = {
        {"1,2\n3,4\n\n", " CountX=2, dataCountX=1 "},
        {"1,2\n3,4\n5,6", "行数越界"},
        {"1,256\n 3 ,4", " x=1 y=0"},
        {"1,2", " CountY=2, dataCountX=1 "},
    };
    const auto layer = TileDataCSV<uint8_t>::Create();
    for (const auto& [text, message] : cases) {
        Files::WriteText(path, text);
        EXPECT_FALSE(layer->Load({2, 2}, path));
        EXPECT_THAT(console.TakeErrors(), ElementsAre(testing::HasSubstr(message)));
        // The same layer is loaded again for each case, and a failed load must leave nothing
        // readable in it.
        EXPECT_THROW(((*layer)[{0, 0}]), InvalidOperationError);
    }
    EXPECT_THROW(layer->LoadAsync({2, 2}, path + ".missing").get(), IoError);
}

} // namespace
} // namespace orrin::test
