#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "core/containers/ObjectPool.h"
#include "core/tiles/SparseQuadTreeBase.h"

namespace orrin {

/// A square of tiles with one value. It may reach past the grid's edge.
template <class T>
struct TileDataNodeInfo {
    Short2 MinPos;
    int32_t Size = 0;
    bool isVaild = false;
    T Data{};
};

/// The compact form of a tile layer with at most 254 different values: a quadtree in which each uniform square is one
/// node. One thread at a time.
///
///     const auto tree = SparseQuadTree<uint8_t>::Create();
///     tree->ReadFrom(stream);
///     const uint8_t terrain = (*tree)[{x, y}];
///     for (const TileDataNodeInfo<uint8_t>& region : *tree) { ... }
template <class T>
class SparseQuadTree : public SparseQuadTreeBase, public std::enable_shared_from_this<SparseQuadTree<T>> {
public:
    /// Hands out each largest uniform square once, depth first. It must not outlive the tree.
    class Enumerator {
    public:
        explicit Enumerator(const SparseQuadTree& tree) : m_Tree(&tree) { Reset(); }

        /// False at the end. Throws once the tree has been cleared or built anew.
        bool MoveNext() {
            if (!m_Tree->Inited() || m_Tree->m_Generation != m_Generation) {
                throw InvalidOperationError("Tile data tree has released!");
            }
            m_Current.isVaild = false;
            for (; m_pCurrent && !m_Current.isVaild; m_pCurrent = m_pCurrent->Next()) {
                if (m_pCurrent->hasValue()) {
                    m_Current = {m_pCurrent->MinPos, m_pCurrent->Size, true,
                                 m_Tree->m_DataArray[m_pCurrent->dataIndex - 1]};
                }
            }
            return m_Current.isVaild;
        }

        const TileDataNodeInfo<T>& Current() const { return m_Current; }

        void Reset() {
            m_Generation = m_Tree->m_Generation;
            m_pCurrent = m_Tree->m_pRoot;
            m_Current = {};
        }

        const TileDataNodeInfo<T>& operator*() const { return m_Current; }
        void operator++() { MoveNext(); }
        bool operator==(std::default_sentinel_t) const { return !m_Current.isVaild; }

    private:
        const SparseQuadTree* m_Tree;
        uint32_t m_Generation = 0;
        SparseQuadNode* m_pCurrent = nullptr;
        TileDataNodeInfo<T> m_Current;
    };

    /// From the pool. Main thread only, as is `Release`.
    static std::shared_ptr<SparseQuadTree> Create() {
        std::shared_ptr<SparseQuadTree> tree = ObjectPool<SparseQuadTree>::Get();
        tree->Clear();
        return tree;
    }

    /// From a row-major grid whose sides are 1 to 16384.
    void Init(int2 dataSize, const std::vector<T>& dataArray) {
        Clear();
        BuildNodes(dataSize, [&](size_t tile) { return PlaceInPalette(At(dataArray, tile)); });
    }

    /// Throws for a tile outside the grid.
    T operator[](int2 tile) const { return m_DataArray[PaletteIndexAt(tile)]; }

    Enumerator GetEnumerator() const {
        CheckInited();
        return Enumerator(*this);
    }

    Enumerator begin() const {
        Enumerator first = GetEnumerator();
        first.MoveNext();
        return first;
    }
    std::default_sentinel_t end() const { return {}; }

    void WriteTo(ByteStream& stream) const {
        CheckInited();
        const auto serializer = DataSerializeManager::GetDataSerizlizer<T>();
        DataSerializeManager::GetDataSerizlizer<uint8_t>()->Write(stream, static_cast<uint8_t>(m_DataArray.size()));
        for (const T& value : m_DataArray) {
            Deref(serializer).Write(stream, value);
        }
        WriteNodes(stream);
    }

    /// A short or damaged stream throws `FormatError`, and leaves the tree not initialised.
    void ReadFrom(ByteStream& stream) {
        Clear();
        uint8_t count = 0;
        if (!DataSerializeManager::GetDataSerizlizer<uint8_t>()->Read(stream, count)) {
            throw FormatError("Read data count error!");
        }
        const auto serializer = DataSerializeManager::GetDataSerizlizer<T>();
        for (T value{}; m_DataArray.size() < count; m_DataArray.push_back(value)) {
            if (!Deref(serializer).Read(stream, value)) {
                throw FormatError("Read data value error!");
            }
        }
        ReadNodes(stream, count);
    }

    void Clear() {
        ClearNodes();
        m_DataArray.clear();
    }

    void Release() {
        Clear();
        ObjectPool<SparseQuadTree>::Recycle(this->shared_from_this());
    }

private:
    size_t PlaceInPalette(const T& value) {
        const size_t index = std::find(m_DataArray.begin(), m_DataArray.end(), value) - m_DataArray.begin();
        if (index == m_DataArray.size()) {
            m_DataArray.push_back(value);
        }
        return index;
    }

    /// The palette, in the order of first appearance.
    std::vector<T> m_DataArray;
};

} // namespace orrin
