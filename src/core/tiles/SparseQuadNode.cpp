/*
 * Builds and walks the quadtree's nodes and converts single nodes to and from JSON and bytes.
 * `Grow` lays out the full tree, `Init` marks what lies in the grid, and `MergeChildren` then
 * lifts uniform values from the leaves, so these run in that order with the leaf values set before
 * the merge. `Next` relies on the result: it goes down just where a square has no single value,
 * and steps to siblings by their place in memory.
 */
#include "core/tiles/SparseQuadNode.h"

#include <memory>

#include "core/logging/LOG.h"
#include "engine/scene/types/JsonMapper.h"

namespace orrin {
namespace {

using SerlizeInfo = SparseQuadNode::SerlizeInfo;

/// The stream form is the record as it lies in memory, without its trailing padding.
constexpr size_t BUFFER_LEN = 7;
// Bytes 0 to 3 hold `minPos`, 4 and 5 `size`, and 6 `dataIndex`. A reordered member stops the
// build here instead of changing the stream.
static_assert(offsetof(SerlizeInfo, size) == 4 && offsetof(SerlizeInfo, dataIndex) == BUFFER_LEN - 1);

// A view into `info`, which has to outlive it; reading through the span fills the record directly.
std::span<uint8_t> StreamForm(SerlizeInfo& info) {
    return {reinterpret_cast<uint8_t*>(&info), BUFFER_LEN};
}

SparseQuadNode ToNode(const SerlizeInfo& info) {
    return {.MinPos = info.minPos, .Size = info.size, .dataIndex = info.dataIndex};
}

} // namespace

void SerlizeInfo::Describe(TypeBuilder<SerlizeInfo>& type) {
    type.Field("minPos", &SerlizeInfo::minPos)
        .Field("size", &SerlizeInfo::size)
        .Field("dataIndex", &SerlizeInfo::dataIndex);
}

SparseQuadNode* SparseQuadNode::Take(UnsafeMemoryAlloctor& allocator, int count) {
    void* memory = allocator.Malloc(count * static_cast<int32_t>(sizeof(SparseQuadNode)));
    SparseQuadNode* nodes = &Deref(static_cast<SparseQuadNode*>(memory));
    std::uninitialized_default_construct_n(nodes, count);
    return nodes;
}

// Resets all but `Pos`, which the parent has set just before the call. `size` should be a power of
// two: 4 gives 1 + 4 + 16 nodes, while 3 would halve to 1 and leave tiles without a leaf.
void SparseQuadNode::Grow(Short2 minPos, int16_t size, SparseQuadNode* parent, UnsafeMemoryAlloctor& allocator) {
    *this = {.Parent = parent, .MinPos = minPos, .Size = size, .Pos = Pos};
    if (size <= 1) {
        return;
    }
    Children = Take(allocator, k_ChildCount);
    for (int i = 0; i < k_ChildCount; ++i) {
        Children[i].Pos = static_cast<QuadPos>(i);
        Children[i].Grow(MinPosOfChild(i), static_cast<int16_t>(size / 2), this, allocator);
    }
}

// Stops at a node outside the grid, since its descendants begin no lower. With a root of size 4
// and a grid of 3 by 2, the children at (0,0) and (2,0) are marked, those at (0,2) and (2,2) are
// not.
void SparseQuadNode::Init(Short2 dataSize) {
    dataIndex = 0;
    isCreate = BeginsInside(dataSize);
    if (isCreate) {
        for (SparseQuadNode& child : children()) {
            child.Init(dataSize);
        }
    }
}

void SparseQuadNode::MergeChildren() {
    if (!Children) {
        return;
    }
    // The first child begins where this node does, so it is created if any is.
    bool agree = true;
    for (SparseQuadNode& child : children()) {
        if (child.isCreate) {
            child.MergeChildren();
            // The first child has been merged by now, so the siblings compare with its final
            // value.
            agree &= child.dataIndex == Children->dataIndex;
        }
    }
    // Children of 3 and 3, with the others outside the grid, give 3; 3 and 5 give 0. Children that
    // are all mixed agree on 0, which also means mixed.
    dataIndex = agree ? Children->dataIndex : 0;
}

SparseQuadNode* SparseQuadNode::Next() {
    if (isExpanded() && Children) {
        return Children;
    }
    SparseQuadNode* node = this;
    // A `RightUp` node is the last of its four, so the walk climbs until a sibling is left. The
    // root's `Pos` has to stay `LeftDown`, or this would go on to its null parent.
    while (node->Pos == QuadPos::RightUp) {
        node = node->Parent;
    }
    // Siblings lie in a row, so the next one is `node + 1`. The root has none, which ends the
    // walk.
    return node->Parent ? node + 1 : nullptr;
}

bool SparseQuadNodeSerializer::TryPrase(std::string_view str, SparseQuadNode& value) {
    // Emptied first, so that a failed parse leaves a blank node.
    value = {};
    try {
        value = ToNode(Deref(FromJson<SerlizeInfo>(str)));
        return true;
    } catch (const Error& error) {
        LOG::EXCEPTION(error);
        return false;
    }
}

bool SparseQuadNodeSerializer::Read(ByteStream& stream, SparseQuadNode& value) {
    SerlizeInfo info;
    const bool isWhole = stream.Read(StreamForm(info)) == BUFFER_LEN;
    // A short read may have filled part of `info`, so the whole record is given up.
    value = isWhole ? ToNode(info) : SparseQuadNode();
    return isWhole;
}

void SparseQuadNodeSerializer::Write(ByteStream& stream, const SparseQuadNode& value) {
    SerlizeInfo info{value.MinPos, value.Size, value.dataIndex};
    stream.Write(StreamForm(info));
}

} // namespace orrin
