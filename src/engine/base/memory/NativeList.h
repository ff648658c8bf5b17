#pragma once

#include <algorithm>

#include "engine/base/memory/NativeArray.h"

namespace orrin::engine {

/// A list of plain records whose block can be handed on to a new owner; for any other use take a `std::vector`. Nothing
/// frees the block but `Dispose`. Converts to a `std::span`.
template <class T>
class NativeList : NonCopyable {
public:
    explicit NativeList(AllocationKind kind, int32_t capacity = 0) : m_Block(capacity, kind) {}

    /// False once disposed.
    bool isCreated() const { return m_Block.isCreated(); }
    int32_t length() const { return m_Length; }

    /// Checked.
    T& operator[](std::integral auto index) const { return data()[CheckIndex(index, size())]; }

    /// Moves when the list grows.
    T* data() const { return m_Block.data(); }
    size_t size() const { return static_cast<size_t>(m_Length); }
    T* begin() const { return data(); }
    T* end() const { return data() + m_Length; }

    void Add(T item) {
        if (m_Length == m_Block.length()) {
            Grow();
        }
        data()[m_Length++] = item;
    }

    void Dispose() {
        m_Block.Dispose();
        m_Length = 0;
    }

private:
    static constexpr int32_t k_MinCapacity = 8;

    void Grow() {
        const NativeArray<T> larger(std::max(2 * m_Length, k_MinCapacity), m_Block.kind());
        std::copy(begin(), end(), larger.begin());
        std::exchange(m_Block, larger).Dispose();
    }

    NativeArray<T> m_Block;
    int32_t m_Length = 0;
};

} // namespace orrin::engine
