/*
 * Checks raw blocks counted by AllocationKind, and the array and list built on them. The live
 * count of a kind is shared by the tests, so a block left behind by one would fail another.
 */
#include <gmock/gmock.h>

#include "engine/base/memory/NativeList.h"

namespace orrin::test {
namespace {

using testing::Each;

constexpr AllocationKind k_Kind = AllocationKind::JobTemporary;

TEST(NativeArray, IsAZeroedViewThatItsOwnerDisposes) {
    for (const int length : {0, 5, 7}) {
        NativeArray<int> array(length, k_Kind);
        EXPECT_TRUE(array.isCreated());
        EXPECT_THAT(std::span<const int>(array), Each(0));
        EXPECT_THROW(array[length], IndexOutOfRangeError);
        // The copy shares the block, so what is filled through it shows in the original.
        std::ranges::fill(NativeArray(array), 9);
        EXPECT_THAT(std::span(array), Each(9));
        EXPECT_EQ(NativeMemory::LiveCount(k_Kind), 1);
        array.Dispose();
        array.Dispose();
        EXPECT_FALSE(array.isCreated());
    }
    EXPECT_EQ(NativeMemory::LiveCount(k_Kind), 0);
}

TEST(NativeList, GrowsAndCanHandItsBlockOn) {
    NativeList<int> list(k_Kind);
    list.Add(7);
    for (int i = 1; i < 100; ++i) {
        // The argument refers into the list's own block, so Add must still have the value after
        // growth has replaced that block.
        list.Add(list[i - 1]);
    }
    EXPECT_THAT(std::span(list), testing::AllOf(testing::SizeIs(100), Each(7)));
    NativeMemory::Free(list.data(), k_Kind);
    EXPECT_EQ(NativeMemory::LiveCount(k_Kind), 0);
}

TEST(NativeMemory, RefusesMisuse) {
    EXPECT_THROW(NativeArray<int>(-1, k_Kind), ArgumentOutOfRangeError);
    EXPECT_THROW(NativeArray<int>(1, AllocationKind::Invalid), ArgumentOutOfRangeError);
    void* block = NativeMemory::Allocate(1, 64, AllocationKind::Persistent);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 64, 0u);
    // A refused Free leaves the block allocated, hence the second call with the right kind.
    EXPECT_THROW(NativeMemory::Free(block, k_Kind), InvalidOperationError);
    NativeMemory::Free(block, AllocationKind::Persistent);
}

} // namespace
} // namespace orrin::test
