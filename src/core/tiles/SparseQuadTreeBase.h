#pragma once

#include <atomic>
#include <functional>

#include "core/tiles/SparseQuadNode.h"

namespace orrin {

/// The half of a `SparseQuadTree` that does not depend on the kind of value: the nodes, which hold palette indices.
class SparseQuadTreeBase : NonCopyable {
public:
    /// False until `Init` or `ReadFrom` has succeeded, and after `Clear`.
    bool Inited() const { return m_Inited; }

protected:
    static constexpr size_t k_MaxPaletteSize = 254;

    SparseQuadTreeBase() = default;
    ~SparseQuadTreeBase() { ClearNodes(); }

    /// `findInPalette` is asked for each tile, by its row-major index and in Z order, and answers its value's place.
    void BuildNodes(int2 dataSize, const std::function<size_t(size_t tile)>& findInPalette);
    /// These two cover the stream form from the grid's size on.
    void ReadNodes(ByteStream& stream, size_t paletteSize);
    void WriteNodes(ByteStream& stream) const;
    void ClearNodes();

    void CheckInited() const;
    size_t PaletteIndexAt(int2 tile) const;

    SparseQuadNode* m_pRoot = nullptr;
    /// Counts the times that the nodes were freed, for enumerators to notice.
    uint32_t m_Generation = 0;

private:
    void ReadSizes(ByteStream& stream);
    void LinkNodes(std::span<const SparseQuadNode> records, size_t paletteSize);
    void MakeRoot(size_t nodeCount);

    UnsafeMemoryAlloctor m_Alloctor;
    std::atomic<bool> m_Inited = false;
    Short2 m_DataSize;
    /// The side of the root's square.
    int16_t m_SpaceSize = 0;
};

} // namespace orrin
