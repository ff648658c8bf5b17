#pragma once

#include <cstring>
#include <type_traits>

#include "engine/base/Error.h"
#include "engine/base/memory/NativeMemory.h"

namespace orrin::engine {

/// A fixed number of plain records in a block of `NativeMemory`. The array is only a view: copies, such as those that
/// jobs take, share the block, and the one owner calls `Dispose`. Converts to a `std::span`.
template <class T>
class NativeArray {
public:
    /// Not created.
    NativeArray() = default;

    /// Every byte is zero. Throws `ArgumentOutOfRangeError` for a negative length.
    NativeArray(int32_t length, AllocationKind kind) : m_Length(length), m_Kind(kind) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (length < 0) {
            throw ArgumentOutOfRangeError("The length of an array cannot be negative.");
        }
        const size_t byteCount = size() * sizeof(T);
        m_Data = static_cast<T*>(std::memset(NativeMemory::Allocate(byteCount, alignof(T), kind), 0, byteCount));
    }

    /// True also for a length of 0.
    bool isCreated() const { return m_Data != nullptr; }
    int32_t length() const { return m_Length; }
    AllocationKind kind() const { return m_Kind; }

    /// Checked.
    T& operator[](std::integral auto index) const { return m_Data[CheckIndex(index, size())]; }

    T* data() const { return m_Data; }
    size_t size() const { return static_cast<size_t>(m_Length); }
    T* begin() const { return m_Data; }
    T* end() const { return m_Data + m_Length; }

    /// Frees the block, if there is one. Copies are left dangling.
    void Dispose() {
        NativeMemory::Free(m_Data, m_Kind);
        *this = {};
    }

private:
    T* m_Data = nullptr;
    int32_t m_Length = 0;
    AllocationKind m_Kind = AllocationKind::Invalid;
};

static_assert(std::is_trivially_copyable_v<NativeArray<int>>);

} // namespace orrin::engine
