#pragma once

#include <span>

#include "core/tiles/DataSerializeManager.h"
#include "core/tiles/Short2.h"
#include "core/tiles/UnsafeMemoryAlloctor.h"

namespace orrin {

/// The order of a node's children: bit 0 is the higher x, bit 1 the higher y.
enum class QuadPos : uint8_t { LeftDown, RightDown, LeftUp, RightUp, ChildrenCount };

/// One square of a `SparseQuadTree`.
struct SparseQuadNode {
    static constexpr int k_ChildCount = static_cast<int>(QuadPos::ChildrenCount);

    /// The JSON form of a node.
    struct SerlizeInfo {
        static void Describe(TypeBuilder<SerlizeInfo>& type);

        Short2 minPos;
        int16_t size = 0;
        uint8_t dataIndex = 0;
    };

    /// `count` fresh nodes in a row; throws when the allocator has no room for them.
    static SparseQuadNode* Take(UnsafeMemoryAlloctor& allocator, int count);

    /// Becomes the root of a complete tree, down to single tiles.
    void Grow(Short2 minPos, int16_t size, SparseQuadNode* parent, UnsafeMemoryAlloctor& allocator);
    /// Marks the nodes that begin inside a grid of this size.
    void Init(Short2 dataSize);
    /// From the leaves up, takes the value that all its created children agree on.
    void MergeChildren();

    bool BeginsInside(Short2 dataSize) const { return MinPos.x < dataSize.x && MinPos.y < dataSize.y; }
    Short2 MinPosOfChild(int index) const { return MinPos + Short2(index & 1, index >> 1) * (Size / 2); }
    std::span<SparseQuadNode> children() const { return {Children, Children ? size_t{k_ChildCount} : 0}; }

    bool hasValue() const { return isCreate && dataIndex != 0; }
    /// Whether the grid's values are to be found further down.
    bool isExpanded() const { return isCreate && dataIndex == 0; }

    /// The next node of a depth-first walk that enters only expanded nodes; null at its end.
    SparseQuadNode* Next();

    SparseQuadNode* Parent = nullptr;
    /// The first of four in a row.
    SparseQuadNode* Children = nullptr;
    Short2 MinPos;
    int16_t Size = 0;
    QuadPos Pos = QuadPos::LeftDown;
    /// 0 when the square has no single value, else 1 + the value's place in the palette.
    uint8_t dataIndex = 0;
    /// The square's lowest tile lies inside the grid.
    bool isCreate = false;
};

/// Seven bytes, or the JSON of `SerlizeInfo`. What it reads is not linked to any other node.
class SparseQuadNodeSerializer final : public IDataSerializer<SparseQuadNode> {
public:
    bool TryPrase(std::string_view str, SparseQuadNode& value) override;
    bool Read(ByteStream& stream, SparseQuadNode& value) override;
    void Write(ByteStream& stream, const SparseQuadNode& value) override;
};

} // namespace orrin
