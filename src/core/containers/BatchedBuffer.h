#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Error.h"

namespace orrin {

[[noreturn]] void ThrowOutsideBatchedBuffer(int32_t index, int32_t capacity);

/// A buffer of plain records that grows by whole blocks, so its elements never move. Nothing clears them between
/// frames. Grow and dispose it only while no job holds a view.
template <class T>
class BatchedBuffer : NonCopyable {
public:
    /// The view that jobs carry. Take a new one after each `SetCapacity`.
    class NativeBuffer {
    public:
        NativeBuffer() = default;
        explicit NativeBuffer(const BatchedBuffer& buffer)
            : m_SubBufferPtrs(buffer.m_ArrayList.data()),
              m_SubBufferLength(buffer.m_SubBufferLength),
              m_SubBufferCount(buffer.SubBufferCount()) {}

        /// Checked.
        T& operator[](int32_t index) const {
            if (const int32_t capacity = m_SubBufferLength * m_SubBufferCount; index < 0 || index >= capacity) {
                ThrowOutsideBatchedBuffer(index, capacity);
            }
            return m_SubBufferPtrs[index / m_SubBufferLength][index % m_SubBufferLength];
        }

    private:
        const std::unique_ptr<T[]>* m_SubBufferPtrs = nullptr;
        int32_t m_SubBufferLength = 0;
        int32_t m_SubBufferCount = 0;
    };

    /// Starts with one block. Throws unless the length is positive.
    explicit BatchedBuffer(int32_t subBufferLength) : m_SubBufferLength(subBufferLength) {
        if (subBufferLength <= 0) {
            throw ArgumentOutOfRangeError("The length of a block must be positive.");
        }
        SetCapacity(subBufferLength);
    }

    int32_t ElementCapacity() const { return m_SubBufferLength * SubBufferCount(); }
    NativeBuffer nativeBuffer() const { return NativeBuffer(*this); }

    /// Both checked.
    T& operator[](int32_t index) const { return nativeBuffer()[index]; }
    std::span<T> GetSubBuffer(int32_t bufferIndex) const {
        return {At(m_ArrayList, bufferIndex).get(), static_cast<size_t>(m_SubBufferLength)};
    }

    /// Never shrinks.
    void SetCapacity(int32_t capacity) {
        while (ElementCapacity() < capacity) {
            m_ArrayList.push_back(std::make_unique<T[]>(m_SubBufferLength));
        }
    }

    /// Frees the blocks ahead of the destructor. Views are left dangling.
    void Dispose() { m_ArrayList.clear(); }

private:
    int32_t SubBufferCount() const { return static_cast<int32_t>(m_ArrayList.size()); }

    int32_t m_SubBufferLength;
    std::vector<std::unique_ptr<T[]>> m_ArrayList;
};

} // namespace orrin
