#pragma once

#include <cstring>
#include <utility>

#include "engine/base/memory/NativeMemory.h"

namespace orrin {

/// Hands out one persistent block piece by piece; nothing is freed but the whole. A plain value: its one owner calls
/// `Realease`.
class UnsafeMemoryAlloctor {
public:
    UnsafeMemoryAlloctor() = default;

    UnsafeMemoryAlloctor(int64_t bufferSize, bool clear)
        : m_pBuffer(static_cast<std::byte*>(NativeMemory::Allocate(
              static_cast<size_t>(bufferSize), alignof(std::max_align_t), AllocationKind::Persistent))),
          m_BufferSize(bufferSize) {
        if (clear) {
            std::memset(m_pBuffer, 0, static_cast<size_t>(bufferSize));
        }
    }

    int64_t BufferSize() const { return m_BufferSize; }

    /// The next `size` bytes, with no padding before them; null when fewer are left.
    void* Malloc(int32_t size) {
        if (!m_pBuffer || size < 0 || size > m_BufferSize - m_NextPos) {
            return nullptr;
        }
        return m_pBuffer + std::exchange(m_NextPos, m_NextPos + size);
    }

    void Realease() {
        NativeMemory::Free(std::exchange(m_pBuffer, nullptr), AllocationKind::Persistent);
        m_NextPos = 0;
    }

private:
    std::byte* m_pBuffer = nullptr;
    int64_t m_NextPos = 0;
    int64_t m_BufferSize = 0;
};

} // namespace orrin
