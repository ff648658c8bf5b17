#include "engine/base/memory/NativeMemory.h"

#include <array>
#include <bit>
#include <limits>
#include <mutex>
#include <new>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Names.h"

namespace orrin::engine::NativeMemory {
namespace {

#ifdef __SANITIZE_ADDRESS__
// The sanitizer can only catch a use after `Free`, or just past the end, in a block that is not recycled.
constexpr size_t k_MaxRecycledSize = 0;
#else
constexpr size_t k_MaxRecycledSize = size_t{16} << 20;
#endif

constexpr std::align_val_t k_Alignment{k_MaxAlignment};
constexpr size_t k_KindCount = static_cast<size_t>(AllocationKind::Persistent) + 1;

/// Stands right before each block.
struct alignas(k_MaxAlignment) Header {
    AllocationKind kind;
    size_t capacity;
    Header* nextFree;
};

bool IsRecycled(AllocationKind kind, size_t size) {
    return kind != AllocationKind::Persistent && size > 0 && size <= k_MaxRecycledSize;
}

class Heap {
public:
    Header* Take(size_t size, AllocationKind kind) {
        const bool isRecycled = IsRecycled(kind, size);
        const size_t capacity = isRecycled ? std::bit_ceil(size) : size;
        const std::scoped_lock lock(m_Mutex);
        void* memory = isRecycled ? PopFree(capacity) : nullptr;
        if (!memory) {
            memory = ::operator new(sizeof(Header) + capacity, k_Alignment);
        }
        ++At(m_LiveCounts, kind);
        return new (memory) Header{kind, capacity, nullptr};
    }

    void Give(Header* header) {
        const AllocationKind kind = std::exchange(header->kind, AllocationKind::Invalid);
        const std::scoped_lock lock(m_Mutex);
        --At(m_LiveCounts, kind);
        if (IsRecycled(kind, header->capacity)) {
            header->nextFree = std::exchange(FreeListOf(header->capacity), header);
        } else {
            ::operator delete(header, k_Alignment);
        }
    }

    int64_t LiveCount(AllocationKind kind) {
        const std::scoped_lock lock(m_Mutex);
        return At(m_LiveCounts, kind);
    }

private:
    Header*& FreeListOf(size_t capacity) { return m_FreeLists[std::countr_zero(capacity)]; }

    Header* PopFree(size_t capacity) {
        Header*& first = FreeListOf(capacity);
        return first ? std::exchange(first, first->nextFree) : nullptr;
    }

    std::mutex m_Mutex;
    /// One for each power of two.
    std::array<Header*, std::numeric_limits<size_t>::digits> m_FreeLists{};
    std::array<int64_t, k_KindCount> m_LiveCounts{};
};

Heap& TheHeap() {
    static Immortal<Heap> heap;
    return *heap;
}

} // namespace

void* Allocate(size_t size, size_t alignment, AllocationKind kind) {
    constexpr size_t k_MaxSize = std::numeric_limits<ptrdiff_t>::max() - sizeof(Header);
    if (kind == AllocationKind::Invalid || alignment > k_MaxAlignment || size > k_MaxSize) {
        throw ArgumentOutOfRangeError(
            fmt::format("Cannot allocate {} bytes aligned to {} as {}.", size, alignment, EnumName(kind)));
    }
    return TheHeap().Take(size, kind) + 1;
}

void Free(void* block, AllocationKind kind) {
    if (!block) {
        return;
    }
    Header* header = static_cast<Header*>(block) - 1;
    if (header->kind != kind || kind == AllocationKind::Invalid) {
        throw InvalidOperationError(
            fmt::format("A block of the kind {} was freed as {}.", EnumName(header->kind), EnumName(kind)));
    }
    TheHeap().Give(header);
}

int64_t LiveCount(AllocationKind kind) {
    return TheHeap().LiveCount(kind);
}

} // namespace orrin::engine::NativeMemory
