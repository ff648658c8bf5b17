/*
 * Checks the containers one at a time: a per-type object pool, a sorted list, a key-value store, a
 * buffer made of blocks and a byte ring. The pool is static, so its contents and cap are shared by
 * whatever uses the same item type, and its tests set them with `InitCount` before relying on
 * them. The other containers are local to their tests. The last test runs a writer thread against
 * a reader, and the rest run on one thread.
 */
#include "core/containers/BatchedBuffer.h"
#include "core/containers/KeyValueContainer.h"
#include "core/containers/LoopByteBuffer.h"
#include "core/containers/ObjectPool.h"
#include "core/containers/SortList.h"
#include "engine/base/threads/Thread.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Deriving from `enable_shared_from_this` lets the pool share ownership of an arrow that it is
// given by plain reference.
struct Arrow : std::enable_shared_from_this<Arrow> {
    // Ranks stay between 0 and 101 here, so the difference cannot overflow.
    int32_t CompareTo(const Arrow& other) const { return rank - other.rank; }

    int32_t rank = 0;
};

using Arrows = ObjectPool<Arrow>;
using Collections = EngineTest;

std::shared_ptr<Arrow> MakeArrow(int32_t rank) {
    auto arrow = std::make_shared<Arrow>();
    arrow->rank = rank;
    return arrow;
}

TEST_F(Collections, PoolIsAStackWithACap) {
    // The pool has room for 100, so the arrow with rank 101 is turned away and rank 100 is on top.
    for (int32_t rank = 1; rank <= 101; ++rank) {
        Arrows::Recycle(MakeArrow(rank));
    }
    EXPECT_EQ(Arrows::Get()->rank, 100);
    // Shrinking to two keeps the bottom of the stack, ranks 1 and 2. They come out as 2 and 1, and
    // the third `Get` finds the pool empty and makes a new arrow of rank 0.
    Arrows::InitCount(2, 2);
    for (const int32_t rank : {2, 1, 0}) {
        EXPECT_EQ(Arrows::Get()->rank, rank);
    }

    // The call throws, but the pool has no room afterwards, so `extra` is not taken in.
    EXPECT_THROW(Arrows::InitCount(10, 5), IndexOutOfRangeError);
    const auto extra = MakeArrow(1);
    Arrows::Recycle(extra);
    EXPECT_FALSE(Arrows::Contains(*extra));
}

TEST_F(Collections, WhatAPoolDropsLivesUntilTheFrameEnds) {
    Arrows::InitCount(0, 1);
    std::vector<std::weak_ptr<Arrow>> watched;
    // The list's own pointers die with the loop. From then on the arrows live only through what
    // the pool, or its deferred release, still holds.
    for (const auto& arrow : {MakeArrow(1), MakeArrow(2)}) {
        watched.push_back(arrow);
        Arrows::Recycle(*arrow);
    }
    GCObjectManager::DoFullGC();
    // Rank 0 shows that the collection emptied the pool and this arrow is new. The pooled arrow
    // and the one refused by the cap of one both last until the frame has run.
    EXPECT_EQ(Arrows::Get()->rank, 0);
    EXPECT_FALSE(watched[0].expired() || watched[1].expired());
    RunFrames();
    EXPECT_TRUE(watched[0].expired() && watched[1].expired());
}

TEST_F(Collections, SortListPutsTheNewestFirstAmongEqualsAndRefusesDuplicates) {
    const std::array arrows{MakeArrow(5), MakeArrow(1), MakeArrow(3), MakeArrow(3)};
    SortList<std::shared_ptr<Arrow>> list;
    // Adds ranks 5, 1, 3, 3 and then the first 3 again. The repeated object is refused with a
    // warning, while a different object of equal rank goes in front of the older one.
    for (const size_t i : {0, 1, 2, 3, 2}) {
        list.Add(arrows[i]);
    }
    EXPECT_THAT(console.TakeWarnings(), ElementsAre(testing::HasSubstr("value Has Added!!!!")));
    // An index outside the list, below or above, gives null instead of throwing.
    EXPECT_THAT((std::array{list[-1], list[0], list[1], list[2], list[3], list[4]}),
                ElementsAre(nullptr, arrows[1], arrows[3], arrows[2], arrows[0], nullptr));
    EXPECT_TRUE(list.Remove(arrows[2]));
    EXPECT_FALSE(list.Remove(arrows[2]));
    EXPECT_EQ(list[1], arrows[3]);
}

TEST_F(Collections, SortListStaysInOrderWhenSetAndRefusesChangesDuringAWalk) {
    SortList<int> list(2);
    list.Add(1);
    list.Add(2);
    // Replacing the 1 with a 3 moves the new value behind the 2, so it is found at index 1 and not
    // at 0.
    list.SetItem(0, 3);
    EXPECT_FALSE(list.Contains(1));
    EXPECT_EQ(list[1], 3);
    const auto removeWhileWalking = [&] {
        for (const int value : list) {
            list.Remove(value);
        }
    };
    EXPECT_THROW(removeWhileWalking(), InvalidOperationError);
}

TEST_F(Collections, KeyValueContainerReportsChangesAndKeepsItsOrder) {
    KeyValueContainer<int, float> floats;
    EXPECT_TRUE(floats.SetValue(1, NAN));
    // A float NaN counts as equal to itself, so storing it again is no change. For `float4` below,
    // a repeated NaN does count as a change.
    EXPECT_FALSE(floats.SetValue(1, NAN));
    KeyValueContainer<int, float> other;
    for (const int key : {4, 3, 2, 1}) {
        other.SetValue(key, 0.5f);
    }
    // Key 1 keeps its place and takes the new value, while 4, 3 and 2 are appended in that order.
    // Removing 4 closes the gap and leaves 1, 3, 2.
    EXPECT_TRUE(floats.MergeFrom(other));
    EXPECT_FALSE(floats.MergeFrom(other));
    EXPECT_TRUE(floats.RemoveValue(4));
    EXPECT_THAT(floats.AsSpan(),
                ElementsAre(testing::FieldsAre(1, 0.5f), testing::FieldsAre(3, 0.5f), testing::FieldsAre(2, 0.5f)));
    float value = 1;
    EXPECT_FALSE(floats.TryGetValue(4, value));
    // A failed lookup overwrites the caller's value with zero.
    EXPECT_EQ(value, 0);

    KeyValueContainer<int, float4> vectors;
    vectors.SetValue(1, float4(NAN));
    EXPECT_TRUE(vectors.SetValue(1, float4(NAN)));
}

TEST_F(Collections, BatchedBufferGrowsByBlocksThatStayPut) {
    BatchedBuffer<int> buffer(1023);
    const int* first = &buffer[0];
    // One more than the first block holds adds a second block of 1023, giving 2046 elements. A
    // smaller capacity does not shrink it, and index 1023 is element 0 of block 1.
    buffer.SetCapacity(1024);
    buffer.SetCapacity(100);
    const auto view = buffer.nativeBuffer();
    view[1023] = 7;
    EXPECT_EQ(buffer.GetSubBuffer(1)[0], 7);
    EXPECT_EQ(&view[0], first);
    EXPECT_THAT([&] { view[2046]; }, ThrowsMessage<IndexOutOfRangeError>(StrEq("index 2046 out of range (0-2046)")));
    EXPECT_THROW(buffer[-1], IndexOutOfRangeError);
}

TEST(LoopByteBuffer, WrapsAroundAndRefusesWhatDoesNotFit) {
    LoopByteBuffer ring(8, true);
    std::array<uint8_t, 6> bytes{1, 2, 3, 4, 5, 6};
    ring.Write(bytes, 0, 6);
    EXPECT_EQ(ring.ReadUint(), 0x04030201U);
    ring.Write(bytes, 1, 5);
    // The second write puts 2 and 3 in the last two places and wraps 4, 5, 6 to the front. Seven
    // of eight bytes are now in use, so a two-byte value does not fit.
    EXPECT_THAT(ring.mBuffer(), ElementsAre(4, 5, 6, 4, 5, 6, 2, 3));
    EXPECT_THAT([&] { ring.Write(int16_t{1}); }, ThrowsMessage<Error>(StrEq("Data Size Out Of Buffer Size!")));
    EXPECT_THROW(ring.Write(bytes, 6, 1), ArgumentOutOfRangeError);
    // Seven bytes are held and the array takes six, so this throws. The later request for 100
    // succeeds because it is first cut down to the six bytes left by then.
    EXPECT_THROW(ring.Read(bytes, 0, 7), ArgumentOutOfRangeError);

    EXPECT_EQ(ring.ReadByte(), 5);
    EXPECT_EQ(ring.Read(bytes, 0, 100), 6);
    EXPECT_THAT(bytes, ElementsAre(6, 2, 3, 4, 5, 6));

    ring.Write(uint16_t{1});
    EXPECT_THAT([&] { ring.ReadInt(); }, ThrowsMessage<Error>(StrEq("Read Int Length Error!")));
    // The failed `ReadInt` does not put its two bytes back, so not even one byte can be read
    // afterwards.
    EXPECT_THAT([&] { ring.ReadByte(); }, ThrowsMessage<Error>(StrEq("Read Byte Length Error!")));
}

TEST(LoopByteBuffer, WaitingWriterLosesNothing) {
    constexpr int32_t k_Count = 40;
    // Passing false makes a full ring block the writer instead of throwing. As 18 is no multiple
    // of four, some integers are split across the end.
    LoopByteBuffer ring(18, false);
    // More than the whole ring could never fit, so this throws even in waiting mode.
    EXPECT_THROW(ring.Write(std::array<uint8_t, 19>{}, 0, 19), Error);
    const Thread writer("Writer", [&] {
        for (int32_t i = 0; i < k_Count; ++i) {
            ring.Write(-i);
        }
    });
    for (int32_t i = 0; i < k_Count; ++i) {
        // Any nonzero length is enough here, which relies on the four bytes of a write becoming
        // visible together.
        while (ring.Length() == 0) {
            std::this_thread::yield();
        }
        EXPECT_EQ(ring.ReadInt(), -i);
    }
}

} // namespace
} // namespace orrin::test
