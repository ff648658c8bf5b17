/*
 * Tests two sets that hand out a handle for each item, one on the heap and one in native memory. A
 * handle carries the set's id, a number that rises when its slot is reused, and the slot index;
 * most tests remove items and then check which stale handles still work. The typed tests run once
 * per storage and cover what both share, and the later ones cover what differs, such as which free
 * slot is reused. The native snapshots and the array that adopts them own memory, so the tests
 * dispose of them and count the live blocks.
 */
#include "core/containers/HeapNonSequenceSet.h"
#include "core/containers/NativeNonSequenceSet.h"
#include "core/containers/UnsafeArray.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr AllocationKind k_Kind = AllocationKind::JobTemporary;

/// Adds the items 0, 10, 20 and so on.
std::vector<NonSequenceSetId> Fill(NonSequenceSet<int>& set, int count) {
    // `ids[i]` belongs to the item 10 * i, which is how the tests know the value behind a handle.
    std::vector<NonSequenceSetId> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back(set.Add(10 * i));
    }
    return ids;
}

// The walk goes by slot and not by time of adding, so a reused low slot shows up early in the
// result.
std::vector<int> ItemsOf(const NonSequenceSet<int>& set) {
    std::vector<int> items;
    for (const auto& [id, item] : set) {
        items.push_back(item);
    }
    return items;
}

TEST(NonSequenceSetId, PrintsHashesAndOrders) {
    EXPECT_EQ(NonSequenceSetId(3, 2, 7).ToString(), "3-2-7");
    EXPECT_EQ(NonSequenceSetId(1, 1, 0).GetHashCode(), 1723800319);
    // The middle number is compared before the index, so 1 against 2 decides although 9 is greater
    // than 0.
    EXPECT_EQ(NonSequenceSetId(1, 1, 9).CompareTo({1, 2, 0}), -1);
    EXPECT_EQ(NonSequenceSetId(1, 1, 9).CompareTo({1, 1, 0}), 1);
    // Ordering ignores the set id, so two handles can compare as 0 and still be unequal.
    EXPECT_EQ(NonSequenceSetId::CompareObj.Compare({1, 1, 1}, {2, 1, 1}), 0);
    EXPECT_NE(NonSequenceSetId(1, 1, 1), NonSequenceSetId(2, 1, 1));
}

template <class Set>
struct SlotSet : EngineTest {
    Set set;
};

using Storages = testing::Types<HeapNonSequenceSet<int>, NativeNonSequenceSet<int>>;
TYPED_TEST_SUITE(SlotSet, Storages);

TYPED_TEST(SlotSet, GrowsWithoutLosingItems) {
    const auto ids = Fill(this->set, 16);
    EXPECT_EQ(this->set.Capacity(), 16);
    // The argument refers to an item inside the set while `Add` has to grow from 16 to 32. The
    // value 150 must survive the move to the new storage.
    this->set.Add(this->set[ids[15]]);
    EXPECT_EQ(this->set.Capacity(), 32);
    EXPECT_EQ(this->set[ids[7]], 70);
    EXPECT_EQ(ItemsOf(this->set).back(), 150);
}

TYPED_TEST(SlotSet, StaleHandleReachesTheNewItemOnlyThroughTheIndexer) {
    auto& set = this->set;
    const NonSequenceSetId old = set.Add(1);
    int value = 0;
    EXPECT_TRUE(set.Remove(old, value));
    EXPECT_EQ(value, 1);
    // The freed slot 0 is reused with its middle number raised to 2, which is what makes `old`
    // stale.
    EXPECT_EQ(set.Add(2), NonSequenceSetId(old.SetId, 2, 0));
    EXPECT_FALSE(set.TryGetValue(old, value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(set.Remove(old));
    EXPECT_FALSE(set.Contains({}));
    // The indexer does not compare the middle number, so the old handle reaches the new item. The
    // lookups above do compare it and refuse.
    EXPECT_EQ(set[old], 2);
}

TYPED_TEST(SlotSet, IndexerSaysWhatIsWrongWithAHandle) {
    auto& set = this->set;
    const auto before = Fill(set, 2);
    // Clearing gives the set a new id and starts the slots over, so the next handle is 2-1-0.
    set.Clear();
    const NonSequenceSetId id = set.Add(5);
    EXPECT_EQ(id, NonSequenceSetId(2, 1, 0));
    set.Remove(id);
    // The checks run in a fixed order: index, set id, freed slot. This handle also has the wrong
    // set id, but its index is reported first. The count of 1 is the number of slots used since
    // clearing, including the freed one.
    EXPECT_THAT([&] { set[before[1]]; },
                ThrowsMessage<IndexOutOfRangeError>(StrEq("index out of range, ElementId.Index=1 count=1")));
    EXPECT_THAT([&] { set[before[0]]; },
                ThrowsMessage<InvalidOperationError>(StrEq("array id error, ElementId.SetId=1 Set.ID=2")));
    EXPECT_THAT([&] { set[id]; },
                ThrowsMessage<InvalidOperationError>(StrEq("element is not vaild, ElementId.Index=0")));
}

TYPED_TEST(SlotSet, WalkSurvivesRemovalGrowthAndClearing) {
    auto& set = this->set;
    const auto ids = Fill(set, 3);
    std::vector<int> seen;
    for (const auto& [id, item] : set) {
        if (seen.empty()) {
            // Filling before removing puts the new items behind slot 2 instead of into the freed
            // slots. The walk then skips the removed 10 and goes on with 20 and the new 0 and 10.
            Fill(set, 20);
            set.Remove(id);
            set.Remove(ids[1]);
        } else if (seen.size() == 3) {
            set.Clear();
        }
        // Reads the item after its slot was removed or the set cleared, so the walk must not leave
        // it pointing into storage that has gone.
        seen.push_back(item);
    }
    EXPECT_THAT(seen, ElementsAre(0, 20, 0, 10));
}

TEST(HeapNonSequenceSet, ReusesTheSlotFreedLastAndCopiesFreeSlotsToo) {
    HeapNonSequenceSet<int> set(100);
    const auto ids = Fill(set, 6);
    set.Remove(ids[3]);
    set.Remove(ids[5]);

    std::vector<HeapNonSequenceSet<int>::Element> slots(8);
    // Marks a slot beyond the six in use, to show that the copy also resets the rest of the
    // target.
    slots[7].Value = 1;
    EXPECT_EQ(set.CopyValue(slots), 6);
    EXPECT_FALSE(slots[3].IsVaild());
    EXPECT_EQ(slots[4].Value, 40);
    EXPECT_EQ(slots.at(7).Value, 0);

    // Slots 3 and 5 were freed in that order, so 5 is reused first, then 3, and then a new slot is
    // opened.
    for (const int index : {5, 3, 6}) {
        EXPECT_EQ(set.Add(0).Index, index);
    }
}

TEST(HeapNonSequenceSet, DyingItemMayUseTheSet) {
    HeapNonSequenceSet<std::shared_ptr<void>> set;
    NonSequenceSetId id;
    const NonSequenceSetId other = set.Add(nullptr);
    // A `shared_ptr` built with a deleter runs it even for a null pointer, so this item calls back
    // into the set as it dies. Its own handle is no longer valid by then, while another can still
    // be removed.
    id = set.Add(std::shared_ptr<void>(nullptr, [&](void*) {
        EXPECT_FALSE(set.Remove(id));
        EXPECT_TRUE(set.Remove(other));
    }));
    set.Remove(id);
    EXPECT_EQ(set.Count(), 0);
}

TEST(NativeNonSequenceSet, ReusesTheLowestSlotAndGivesItsMemoryBack) {
    const int64_t blocksBefore = NativeMemory::LiveCount(AllocationKind::Persistent);
    NativeNonSequenceSet<int> set(2);
    const auto ids = Fill(set, 3);
    set.Remove(ids[0]);
    set.Remove(ids[2]);
    // Slot 2 was freed last, but the native set picks the lowest free slot, 0, first.
    EXPECT_EQ(set.Add(1).Index, 0);
    EXPECT_EQ(set.Add(1).Index, 2);
    // Unlike the indexer, this accessor rejects a stale handle even when its slot is in use again.
    EXPECT_THROW(set.GetValueRefrence(ids[0]), InvalidOperationError);
    EXPECT_EQ(set.GetValueRefrence(ids[1]), 10);

    set.Dispose();
    EXPECT_THROW(set.GetValueRefrence(ids[1]), IndexOutOfRangeError);
    // After disposal the set reports its initial capacity although it holds no memory.
    EXPECT_EQ(set.Capacity(), 2);
    EXPECT_EQ(NativeMemory::LiveCount(AllocationKind::Persistent), blocksBefore);
}

TEST(NativeNonSequenceSet, WriteBackReachesOnlyItemsThatStillLive) {
    NativeNonSequenceSet<int> set;
    const auto ids = Fill(set, 5);
    auto snapshot = set.GetVaildNativeArray(k_Kind);
    for (auto& entry : snapshot) {
        ++entry.Value;
    }
    // Spoils two keys, one with a foreign set id and one with an index just past the end, so that
    // writing them back must be skipped.
    snapshot[3].Key.SetId += 1;
    snapshot[4].Key.Index = set.Capacity();
    set[ids[0]] = 99;
    set.Remove(ids[1]);
    set.Add(7);
    // Slot 0 goes from 99 to 1, slot 2 becomes 21, and slots 3 and 4 keep 30 and 40. Slot 1 now
    // holds a newer item, so the 7 stays.
    set.SetNativeArray(snapshot);
    snapshot.Dispose();
    EXPECT_THAT(ItemsOf(set), ElementsAre(1, 7, 21, 30, 40));
}

TEST(NativeNonSequenceSet, CompactSnapshotIsSearchedBySlot) {
    NativeNonSequenceSet<int> set;
    const auto ids = Fill(set, 10);
    for (const int index : {0, 1, 3, 4, 6, 7, 8}) {
        set.Remove(ids[index]);
    }
    auto snapshot = set.GetVaildNativeArray(k_Kind);
    // Slots 2, 5 and 9 remain, at positions 0, 1 and 2. The misses lie below, between and above
    // them; each sets the position to -1 and clears the entry.
    for (const auto& [index, expected] : {std::pair{2, 0}, {5, 1}, {9, 2}, {0, -1}, {4, -1}, {10, -1}}) {
        int32_t position = 0;
        NativeNonSequenceSet<int>::Entry entry;
        EXPECT_EQ(NativeUtil::BinarySearch(snapshot, index, position, entry), expected >= 0);
        EXPECT_EQ(position, expected);
        EXPECT_EQ(entry.Value, expected >= 0 ? 10 * index : 0);
    }
    snapshot.Dispose();
}

TEST(UnsafeArray, AdoptsARawSnapshotAndFreesItOnce) {
    NativeNonSequenceSet<int> set(5);
    EXPECT_FALSE(set.GetFullNativeArray(k_Kind).isCreated());
    Fill(set, 2);
    // The wrapper takes over the snapshot's block, so disposing of the wrapper frees it. The
    // snapshot covers all five slots, used or not.
    auto slots = UnsafeArrayExtsition::AsUnsafeArray(set.GetFullNativeArray(k_Kind), k_Kind);
    EXPECT_EQ(slots[1].Value, 10);
    EXPECT_FALSE(slots[4].IsVaild());
    EXPECT_THAT([&] { slots[5]; }, ThrowsMessage<IndexOutOfRangeError>(StrEq("5 OutofRange [0,5]!")));
    slots.Dispose();
    slots.Dispose();
    EXPECT_TRUE(slots.AsSpan().empty());
    EXPECT_EQ(NativeMemory::LiveCount(k_Kind), 0);
}

TEST(UnsafeArray, CopiesASpanAndNoticesAMissingBlock) {
    std::vector source{1, 2};
    UnsafeArray<int> copy(source, k_Kind);
    source[0] = 9;
    EXPECT_THAT(copy.AsSpan(), ElementsAre(1, 2));
    copy.Dispose();

    // A null block with a length can be wrapped and disposed of; indexing it then reports the null
    // pointer.
    auto hollow = UnsafeArray<int>::FromPtr(nullptr, 3, k_Kind);
    hollow.Dispose();
    EXPECT_THAT([&] { hollow[0]; }, ThrowsMessage<NullReferenceError>(StrEq("m_Ptr is null!")));
}

} // namespace
} // namespace orrin::test
