#pragma once

#include <algorithm>

#include "core/containers/NonSequenceSet.h"
#include "engine/base/memory/NativeArray.h"

namespace orrin {

/// The slot set for plain records that jobs work on. It reuses the lowest free slot, and `Clear` frees its memory and
/// restores the first capacity. Main thread only: jobs get snapshots, which the caller disposes.
///
///     auto agents = m_Agents.GetVaildNativeArray(AllocationKind::JobTemporary);
///     ... jobs change agents[i].Value ...
///     m_Agents.SetNativeArray(agents);
///     agents.Dispose();
template <class T>
class NativeNonSequenceSet final : public NonSequenceSet<T> {
public:
    using Element = typename NonSequenceSet<T>::Element;
    using Entry = typename NonSequenceSet<T>::Entry;

    NativeNonSequenceSet() : NativeNonSequenceSet(0) {}
    /// Takes no memory before the first `Add`.
    explicit NativeNonSequenceSet(int32_t capacity) : NonSequenceSet<T>(capacity), m_DefaultCapacity(capacity) {}
    ~NativeNonSequenceSet() override { m_Block.Dispose(); }

    /// Like `[]`, but throws for a stale handle too.
    T& GetValueRefrence(NonSequenceSetId id) {
        if (!this->NamesUsedSlot(id)) {
            throw IndexOutOfRangeError();
        }
        if (!this->Contains(id)) {
            throw InvalidOperationError();
        }
        return this->GetElement(id.Index).Value;
    }

    /// The compact snapshot: every item with its handle, by ascending slot.
    [[nodiscard]] NativeArray<Entry> GetVaildNativeArray(AllocationKind alloctor) const {
        const NativeArray<Entry> snapshot(this->Count(), alloctor);
        Entry* next = snapshot.begin();
        for (int32_t index = 0; index < this->m_UsedBufferLength; ++index) {
            if (const Element& element = this->GetElement(index); element.IsVaild()) {
                next->Key = {this->m_ID, element.Version, index};
                next->Value = element.Value;
                ++next;
            }
        }
        return snapshot;
    }

    /// Writes back each entry whose handle is still live, over whatever has been stored there since the snapshot.
    void SetNativeArray(NativeArray<Entry> array) {
        for (const Entry& entry : array) {
            if (this->Contains(entry.Key)) {
                this->GetElement(entry.Key.Index).Value = entry.Value;
            }
        }
    }

    /// The raw snapshot: all `Capacity` slots, free ones too. Not created while no slot has been used.
    [[nodiscard]] NativeArray<Element> GetFullNativeArray(AllocationKind alloctor) const {
        return this->m_UsedBufferLength > 0 ? CopyBlock(this->m_Capacity, this->m_Capacity, alloctor)
                                            : NativeArray<Element>();
    }

    /// The same as `Clear`; the set can be used again.
    void Dispose() { this->Clear(); }

private:
    NativeArray<Element> CopyBlock(int32_t count, int32_t length, AllocationKind kind) const {
        const NativeArray<Element> copy(length, kind);
        std::copy_n(m_Block.begin(), count, copy.begin());
        return copy;
    }

    void ReplaceBlock(NativeArray<Element> block) {
        std::exchange(m_Block, block).Dispose();
        this->m_ElementBuffer = block.data();
    }

    void ExpandBuffer(int32_t oldBufferLen, int32_t newBufferLen) override {
        ReplaceBlock(CopyBlock(oldBufferLen, newBufferLen, AllocationKind::Persistent));
    }

    void OnClear() override {
        this->m_Capacity = m_DefaultCapacity;
        ReplaceBlock({});
    }

    int32_t GetEmptyIndex() override {
        for (; this->IsUsed(m_EmptyIndexMin); ++m_EmptyIndexMin) {
            if (!this->GetElement(m_EmptyIndexMin).IsVaild()) {
                return m_EmptyIndexMin;
            }
        }
        throw Error("查找空位索引出错！");
    }

    void OnRemove(int32_t index) override { m_EmptyIndexMin = std::min(m_EmptyIndexMin, index); }

    int32_t m_DefaultCapacity;
    NativeArray<Element> m_Block;
    /// No free slot lies below this.
    int32_t m_EmptyIndexMin = 0;
};

namespace NativeUtil {

/// Finds the entry of slot `index` in a compact snapshot. A miss gives -1 and the default entry. Any thread.
template <class T>
bool BinarySearch(NativeArray<KeyValueInfo<NonSequenceSetId, T>> array, int32_t index, int32_t& indexInArray,
                  KeyValueInfo<NonSequenceSetId, T>& result) {
    const auto* found = std::partition_point(array.begin(), array.end(),
                                             [index](const auto& entry) { return entry.Key.Index < index; });
    if (found == array.end() || found->Key.Index != index) {
        indexInArray = -1;
        result = {};
        return false;
    }
    indexInArray = static_cast<int32_t>(found - array.begin());
    result = *found;
    return result.Key.IsVaild();
}

} // namespace NativeUtil

} // namespace orrin
