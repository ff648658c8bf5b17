#pragma once

#include <span>

#include "engine/base/memory/NativeList.h"

namespace orrin {

/// Says why an `UnsafeArray` of that length has no element `index`.
[[noreturn]] void ThrowOutsideUnsafeArray(int32_t index, int32_t length);

/// A block of plain records that remembers how to free itself, and can be a field of a record that jobs read. Copies
/// share the block: dispose exactly one of them, after the jobs have completed.
template <class T>
class UnsafeArray {
public:
    UnsafeArray() = default;

    /// Every byte is zero. There is no block for a length of 0 or less.
    UnsafeArray(int32_t length, AllocationKind allocator)
        : m_Ptr(length > 0 ? NativeArray<T>(length, allocator).data() : nullptr),
          m_Length(length),
          m_Allocator(allocator) {}

    /// Holds a copy.
    UnsafeArray(std::span<const T> span, AllocationKind allocator)
        : UnsafeArray(static_cast<int32_t>(span.size()), allocator) {
        std::copy(span.begin(), span.end(), m_Ptr);
    }

    /// Takes over a block of `NativeMemory` that was allocated with that kind.
    static UnsafeArray FromPtr(T* ptr, int32_t length, AllocationKind allocator) {
        UnsafeArray array;
        array.m_Ptr = ptr;
        array.m_Length = length;
        array.m_Allocator = allocator;
        return array;
    }

    int32_t Length() const { return m_Length; }

    /// Checked.
    T& operator[](int32_t index) const {
        if (index < 0 || index >= m_Length || !m_Ptr) [[unlikely]] {
            ThrowOutsideUnsafeArray(index, m_Length);
        }
        return m_Ptr[index];
    }

    std::span<T> AsSpan() const { return m_Ptr && m_Length > 0 ? std::span<T>(m_Ptr, m_Length) : std::span<T>(); }

    /// Does nothing without a block.
    void Dispose() {
        if (m_Ptr) {
            NativeMemory::Free(m_Ptr, m_Allocator);
            *this = {};
        }
    }

private:
    T* m_Ptr = nullptr;
    int32_t m_Length = 0;
    AllocationKind m_Allocator = AllocationKind::Invalid;
};

static_assert(std::is_trivially_copyable_v<UnsafeArray<int>>);

/// These take over the source's block, which was made with `allocator`; the source must then not be disposed. An empty
/// source stays its owner's.
namespace UnsafeArrayExtsition {

template <class T>
UnsafeArray<T> AsUnsafeArray(NativeArray<T> nativeArray, AllocationKind allocator) {
    return nativeArray.length() > 0 ? UnsafeArray<T>::FromPtr(nativeArray.data(), nativeArray.length(), allocator)
                                    : UnsafeArray<T>();
}

template <class T>
UnsafeArray<T> AsUnsafeArray(const NativeList<T>& nativeList, AllocationKind allocator) {
    return nativeList.length() > 0 ? UnsafeArray<T>::FromPtr(nativeList.data(), nativeList.length(), allocator)
                                   : UnsafeArray<T>();
}

} // namespace UnsafeArrayExtsition

} // namespace orrin
