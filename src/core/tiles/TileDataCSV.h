#pragma once

#include <atomic>
#include <future>
#include <string>

#include "core/tiles/SparseQuadTree.h"
#include "engine/base/threads/BlockingPool.h"

namespace orrin {

namespace TileFile {

/// Hands each field of the file to `parse`, with its row-major index, and logs what is wrong with the file.
bool Read(int2 tileCount, const std::string& path,
          const std::function<bool(std::string_view field, size_t index)>& parse);

} // namespace TileFile

/// A tile layer from a comma-separated file with one line for each row, the top row first. One thread at a time.
template <class T>
class TileDataCSV : public std::enable_shared_from_this<TileDataCSV<T>>, NonCopyable {
public:
    /// From the pool. Main thread only, as is `Release`.
    static std::shared_ptr<TileDataCSV> Create() {
        std::shared_ptr<TileDataCSV> layer = ObjectPool<TileDataCSV>::Get();
        layer->m_LoadSuccess = false;
        layer->m_Serializer = DataSerializeManager::GetDataSerizlizer<T>();
        return layer;
    }

    /// False, with errors on the console, for a file of another shape or with a bad field. One that cannot be read
    /// throws.
    bool Load(int2 tileCount, const std::string& csv) {
        m_LoadSuccess = false;
        if (tileCount.x < 0 || tileCount.y < 0) {
            throw ArgumentOutOfRangeError("A tile layer cannot have a negative size.");
        }
        m_TileCount = tileCount;
        datas.assign(static_cast<size_t>(int64_t{tileCount.x} * tileCount.y), T{});
        return m_LoadSuccess = TileFile::Read(tileCount, csv, [this](std::string_view field, size_t index) {
                   T value{};
                   const bool isParsed = Deref(m_Serializer).TryPrase(field, value);
                   datas[index] = value;
                   return isParsed;
               });
    }

    /// `Load` on another thread. Wait for the result before using or releasing the layer.
    std::future<bool> LoadAsync(int2 tileCount, std::string csv) {
        m_LoadSuccess = false;
        return BlockingPool::Run(
            [self = this->shared_from_this(), tileCount, csv = std::move(csv)] { return self->Load(tileCount, csv); });
    }

    bool LoadSuccess() const { return m_LoadSuccess; }
    int2 TileCount() const { return m_TileCount; }

    int64_t GetIndex(int2 idx) const { return int64_t{idx.y} * m_TileCount.x + idx.x; }

    /// Only the row-major index is checked, so a tile left of the grid is the last of the row below.
    T operator[](int2 tile) const {
        if (!m_LoadSuccess) {
            throw InvalidOperationError("Tile Layer Has Not Load!");
        }
        return At(datas, GetIndex(tile));
    }

    /// A new tree, not one from the pool, so any thread may ask.
    std::shared_ptr<SparseQuadTree<T>> AsSparseQuadTree() const {
        auto tree = std::make_shared<SparseQuadTree<T>>();
        tree->Init(m_TileCount, datas);
        return tree;
    }

    void Release() {
        m_LoadSuccess = false;
        datas = std::vector<T>();
        ObjectPool<TileDataCSV>::Recycle(this->shared_from_this());
    }

    /// Row-major, the bottom row first.
    std::vector<T> datas;

private:
    std::atomic<bool> m_LoadSuccess = false;
    std::unique_ptr<IDataSerializer<T>> m_Serializer;
    int2 m_TileCount{};
};

} // namespace orrin
