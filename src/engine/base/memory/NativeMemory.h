#pragma once

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// How long a block is meant to live. Blocks of the two temporary kinds are recycled, so taking and freeing the same
/// ones every frame does not touch the heap.
enum class AllocationKind { Invalid, Temporary, JobTemporary, Persistent };

/// Blocks that their one owner frees by hand. Any thread.
namespace NativeMemory {

inline constexpr size_t k_MaxAlignment = 64;

/// Not cleared, and never null, even for a size of 0. Throws `ArgumentOutOfRangeError` for the invalid kind.
void* Allocate(size_t size, size_t alignment, AllocationKind kind);

/// Does nothing for null. Throws `InvalidOperationError` unless `kind` is the one that the block was taken with.
void Free(void* block, AllocationKind kind);

/// How many blocks of that kind have been taken and not freed.
int64_t LiveCount(AllocationKind kind);

} // namespace NativeMemory

} // namespace orrin::engine
