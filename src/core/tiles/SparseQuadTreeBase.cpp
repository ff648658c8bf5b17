/*
 * Keeps a grid of palette numbers as a quadtree over a power-of-two square, where a larger node
 * with a value answers for all its tiles. The nodes lie in one block, so ClearNodes frees them
 * together. A tree comes from BuildNodes, which grows it whole and then merges, or from ReadNodes,
 * which checks and links the records that WriteNodes put out. Both set m_Inited last, and lookups
 * are refused without it.
 */
#include "core/tiles/SparseQuadTreeBase.h"

#include <bit>
#include <vector>

#include <fmt/format.h>

namespace orrin {
namespace {

/// The largest power of two that a node's 16-bit size can hold.
constexpr int k_MaxSide = 16384;

bool IsValidGridSize(int2 size) {
    return size.x > 0 && size.y > 0 && size.x <= k_MaxSide && size.y <= k_MaxSide;
}

template <class T>
void WriteAll(ByteStream& stream, std::span<const T> values) {
    const auto serializer = DataSerializeManager::GetDataSerizlizer<T>();
    for (const T& value : values) {
        serializer->Write(stream, value);
    }
}

template <class T>
T ReadOr(const char* failure, ByteStream& stream) {
    T value{};
    if (!DataSerializeManager::GetDataSerizlizer<T>()->Read(stream, value)) {
        throw FormatError(failure);
    }
    return value;
}

/// As many as are announced and really there, so that a damaged count cannot claim more memory than the stream has.
std::vector<SparseQuadNode> ReadRecords(ByteStream& stream) {
    constexpr const char* k_Failure = "Read node count error!";
    const auto count = ReadOr<int32_t>(k_Failure, stream);
    if (count < 1) {
        throw FormatError(k_Failure);
    }
    const auto serializer = DataSerializeManager::GetDataSerizlizer<SparseQuadNode>();
    std::vector<SparseQuadNode> records;
    // The count is tested before the read, so nothing after the last announced record is consumed.
    // A stream that ends early gives a shorter list, which LinkNodes refuses if a node's children
    // are not there.
    for (SparseQuadNode record; std::ssize(records) < count && serializer->Read(stream, record);) {
        records.push_back(record);
    }
    return records;
}

} // namespace

void SparseQuadTreeBase::BuildNodes(int2 dataSize, const std::function<size_t(size_t)>& findInPalette) {
    if (!IsValidGridSize(dataSize)) {
        throw ArgumentOutOfRangeError(fmt::format("A tile layer cannot be {}x{}.", dataSize.x, dataSize.y));
    }
    const size_t side = std::bit_ceil(static_cast<size_t>(std::max(dataSize.x, dataSize.y)));
    m_DataSize = Short2(dataSize);
    m_SpaceSize = static_cast<int16_t>(side);

    // A full tree over side 4 has 16 + 4 + 1 = 21 nodes, which is (4 * 16 - 1) / 3. All need room,
    // as merging comes later.
    const size_t nodeCount = (4 * side * side - 1) / 3;
    MakeRoot(nodeCount);
    m_pRoot->Grow({}, m_SpaceSize, nullptr, m_Alloctor);
    m_pRoot->Init(m_DataSize);

    size_t paletteSize = 0;
    for (SparseQuadNode& node : std::span(m_pRoot, nodeCount)) {
        if (node.isCreate && node.Size == 1) {
            // The index counts in rows of the grid, not of the square: in a grid 5 wide, tile (2,
            // 1) is 7. The square is 8 wide there, and an index for x = 5 would name a tile of the
            // next row, so isCreate has to be tested first. Adding 1 leaves 0 free.
            const size_t number = findInPalette(node.MinPos.x + node.MinPos.y * dataSize.x) + 1;
            node.dataIndex = static_cast<uint8_t>(number);
            paletteSize = std::max(paletteSize, number);
        }
    }
    // The cast to a byte can wrap, 256 becoming 0, but paletteSize kept the full number, so such a
    // tree is refused here before m_Inited is set.
    if (paletteSize > k_MaxPaletteSize) {
        throw Error(fmt::format("Data count out of range! count={}", paletteSize));
    }
    m_pRoot->MergeChildren();
    m_Inited = true;
}

void SparseQuadTreeBase::ReadNodes(ByteStream& stream, size_t paletteSize) {
    ReadSizes(stream);
    LinkNodes(ReadRecords(stream), paletteSize);
    m_Inited = true;
}

void SparseQuadTreeBase::WriteNodes(ByteStream& stream) const {
    // The root goes first, then the children of each expanded node as one group, in the order of
    // Next(). LinkNodes takes the groups in that same order, so the two walks must stay alike.
    std::vector<SparseQuadNode> records = {*m_pRoot};
    for (SparseQuadNode* node = m_pRoot; node; node = node->Next()) {
        if (node->isExpanded()) {
            records.insert(records.end(), node->children().begin(), node->children().end());
        }
    }
    WriteAll<int16_t>(stream, std::array{m_DataSize.x, m_DataSize.y, m_SpaceSize});
    WriteAll<int32_t>(stream, std::array{static_cast<int32_t>(records.size())});
    WriteAll<SparseQuadNode>(stream, records);
}

void SparseQuadTreeBase::ClearNodes() {
    m_Inited = false;
    m_pRoot = nullptr;
    m_Alloctor.Realease();
    ++m_Generation;
}

void SparseQuadTreeBase::CheckInited() const {
    if (!m_Inited) {
        throw InvalidOperationError("Tile data tree has released or not inited!");
    }
}

size_t SparseQuadTreeBase::PaletteIndexAt(int2 tile) const {
    CheckInited();
    CheckIndex(tile.x, m_DataSize.x);
    CheckIndex(tile.y, m_DataSize.y);
    const SparseQuadNode* node = m_pRoot;
    while (!node->hasValue()) {
        const int half = node->Size / 2;
        // The right half adds 1 and the half with the larger y adds 2. In a root of size 4, tile
        // (3, 1) goes to child 1, which starts at (2, 0), and from there to child 3.
        node = &node->Children[(tile.x - node->MinPos.x >= half) + 2 * (tile.y - node->MinPos.y >= half)];
    }
    return node->dataIndex - 1;
}

void SparseQuadTreeBase::ReadSizes(ByteStream& stream) {
    constexpr const char* k_DataSizeFailure = "Read data size error!";
    m_DataSize.x = ReadOr<int16_t>(k_DataSizeFailure, stream);
    m_DataSize.y = ReadOr<int16_t>(k_DataSizeFailure, stream);
    if (!IsValidGridSize({m_DataSize.x, m_DataSize.y})) {
        throw FormatError(k_DataSizeFailure);
    }

    constexpr const char* k_SpaceSizeFailure = "Read space size error!";
    m_SpaceSize = ReadOr<int16_t>(k_SpaceSizeFailure, stream);
    // The side must halve evenly down to 1 and cover the grid: 5x3 takes 8 or 16, but not 4 or 12.
    // The first test also refuses -32768, which has a single bit once it is unsigned.
    if (m_SpaceSize < std::max(m_DataSize.x, m_DataSize.y) ||
        !std::has_single_bit(static_cast<uint16_t>(m_SpaceSize))) {
        throw FormatError(k_SpaceSizeFailure);
    }
}

void SparseQuadTreeBase::LinkNodes(std::span<const SparseQuadNode> records, size_t paletteSize) {
    // Each record must be the square that its place in the tree says, or a lookup could be led astray.
    size_t next = 0;
    const auto fill = [&](SparseQuadNode& node, Short2 minPos, int size, const char* failure) {
        node = records[next++];
        node.isCreate = node.BeginsInside(m_DataSize);
        // Numbers start at 1, so one equal to paletteSize still names the last entry.
        if (!node.MinPos.Equals(minPos) || node.Size != size || node.dataIndex > paletteSize) {
            throw FormatError(failure);
        }
    };

    constexpr const char* k_RootFailure = "Read root node error!";
    if (records.empty()) {
        throw FormatError(k_RootFailure);
    }
    MakeRoot(records.size());
    fill(*m_pRoot, {}, m_SpaceSize, k_RootFailure);

    constexpr const char* k_NodeFailure = "Read node error!";
    for (SparseQuadNode* node = m_pRoot; node; node = node->Next()) {
        if (!node->isExpanded()) {
            continue;
        }
        // Testing this before Take also keeps the nodes within the block, which has room for one
        // node per record.
        if (node->Size == 1 || next + SparseQuadNode::k_ChildCount > records.size()) {
            throw FormatError(k_NodeFailure);
        }
        node->Children = SparseQuadNode::Take(m_Alloctor, SparseQuadNode::k_ChildCount);
        for (int i = 0; i < SparseQuadNode::k_ChildCount; ++i) {
            fill(node->Children[i], node->MinPosOfChild(i), node->Size / 2, k_NodeFailure);
            node->Children[i].Parent = node;
            node->Children[i].Pos = static_cast<QuadPos>(i);
        }
    }
}

void SparseQuadTreeBase::MakeRoot(size_t nodeCount) {
    m_Alloctor = UnsafeMemoryAlloctor(static_cast<int64_t>(nodeCount * sizeof(SparseQuadNode)), false);
    m_pRoot = SparseQuadNode::Take(m_Alloctor, 1);
}

} // namespace orrin
