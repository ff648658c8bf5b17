#pragma once

#include <iterator>
#include <utility>

#include "core/containers/KeyValueInfo.h"
#include "core/containers/NonSequenceSetId.h"

namespace orrin {

/// What a slot set offers whatever its items are. A stale, foreign or empty handle is answered with false.
class INonSequenceSet {
public:
    virtual ~INonSequenceSet() = default;

    /// Every slot index is below this.
    virtual int32_t Capacity() const = 0;
    virtual int32_t Count() const = 0;
    virtual bool Contains(NonSequenceSetId id) const = 0;
    virtual bool Remove(NonSequenceSetId id) = 0;
    /// Every handle given out so far becomes foreign.
    virtual void Clear() = 0;
};

/// The bookkeeping of a slot set that does not depend on its items.
class NonSequenceSetBase : public INonSequenceSet, NonCopyable {
public:
    int32_t Capacity() const final { return m_Capacity; }
    int32_t Count() const final { return m_UsedBufferLength - m_EmptyCount; }
    /// How many slots have been handed out since the last `Clear`, free ones included.
    int32_t UsedBufferLength() const { return m_UsedBufferLength; }

protected:
    /// Throws for a negative capacity.
    NonSequenceSetBase(int32_t capacity, int32_t id);

    /// Steps the counter on, past 0, which marks the empty handle.
    static int32_t TakeId(uint32_t& counter);

    bool NamesUsedSlot(NonSequenceSetId id) const { return id.SetId == m_ID && IsUsed(id.Index); }
    bool IsUsed(int32_t index) const { return index >= 0 && index < m_UsedBufferLength; }

    /// The capacity that has room for one more slot.
    int32_t CapacityForNextSlot() const;

    /// Says why `id` names no occupied slot.
    [[noreturn]] void ThrowBadHandle(NonSequenceSetId id) const;

    int32_t m_ID;
    int32_t m_Capacity;
    int32_t m_UsedBufferLength = 0;
    int32_t m_EmptyCount = 0;
};

/// Keeps items in numbered slots and names each with a versioned handle, which never reaches the item that takes the
/// slot later. `HeapNonSequenceSet` and `NativeNonSequenceSet` supply the storage. One thread at a time.
///
///     const NonSequenceSetId id = m_Troops.Add(troop);
///     for (const auto& [id, troop] : m_Troops) { // copies, by ascending slot
///         if (!troop->Update()) {
///             m_Troops.Remove(id);
///         }
///     }
///
/// The set may be changed in any way during a walk. References into it last only until the next `Add` or `Clear`, so
/// hold none across a callback.
template <class T>
class NonSequenceSet : public NonSequenceSetBase {
public:
    /// One slot. Jobs read these bytes in a raw snapshot; all zero is a slot that has never been used.
    class Element {
    public:
        bool IsVaild() const { return m_IsVaildFlag == 1; }
        void SetIsVaild(bool isOccupied) { m_IsVaildFlag = isOccupied ? 1 : 0; }

        T Value = T();
        uint32_t Version = 0;

    private:
        int32_t m_IsVaildFlag = 0;
    };

    using Entry = KeyValueInfo<NonSequenceSetId, T>;

    class Enumerator {
    public:
        Entry operator*() const { return m_Set->EntryAt(m_CurIndex); }
        bool operator==(std::default_sentinel_t) const { return !m_Set->IsUsed(m_CurIndex); }

        Enumerator& operator++() {
            do {
                ++m_CurIndex;
            } while (m_Set->IsUsed(m_CurIndex) && !m_Set->GetElement(m_CurIndex).IsVaild());
            return *this;
        }

    private:
        friend class NonSequenceSet;

        explicit Enumerator(const NonSequenceSet& set) : m_Set(&set) { ++*this; }

        const NonSequenceSet* m_Set;
        int32_t m_CurIndex = -1;
    };

    NonSequenceSetId Add(T obj) {
        const int32_t index = m_EmptyCount > 0 ? TakeFreeSlot() : TakeNewSlot();
        Element& element = GetElement(index);
        element.Value = std::move(obj);
        element.SetIsVaild(true);
        return {m_ID, ++element.Version, index};
    }

    bool Contains(NonSequenceSetId id) const final {
        return NamesUsedSlot(id) && GetElement(id.Index).IsVaild() && GetElement(id.Index).Version == id.Version;
    }

    /// `value` becomes a copy of the item, or the default.
    bool TryGetValue(NonSequenceSetId id, T& value) const {
        const bool isLive = Contains(id);
        value = isLive ? GetElement(id.Index).Value : T();
        return isLive;
    }

    /// Throws for a bad index, a foreign handle or a free slot. It compares no version: a stale handle reaches the
    /// slot's new item.
    T& operator[](NonSequenceSetId id) { return Item(id); }
    const T& operator[](NonSequenceSetId id) const { return Item(id); }

    bool Remove(NonSequenceSetId id) final {
        const bool isLive = Contains(id);
        if (isLive) {
            TakeOut(id.Index);
        }
        return isLive;
    }

    /// `value` becomes the removed item, or the default.
    bool Remove(NonSequenceSetId id, T& value) {
        const bool isLive = Contains(id);
        value = isLive ? TakeOut(id.Index) : T();
        return isLive;
    }

    void Clear() final {
        m_ID = TakeId(m_ArrayId);
        m_UsedBufferLength = 0;
        m_EmptyCount = 0;
        OnClear();
    }

    Enumerator begin() const { return Enumerator(*this); }
    std::default_sentinel_t end() const { return {}; }

protected:
    explicit NonSequenceSet(int32_t capacity) : NonSequenceSetBase(capacity, TakeId(m_ArrayId)) {}

    Element& GetElement(int32_t index) const { return m_ElementBuffer[index]; }
    Entry EntryAt(int32_t index) const { return {{m_ID, GetElement(index).Version, index}, GetElement(index).Value}; }

    /// Points `m_ElementBuffer` at `newBufferLen` slots: the first `oldBufferLen` as they were, the others unused.
    virtual void ExpandBuffer(int32_t oldBufferLen, int32_t newBufferLen) = 0;
    /// Forgets the free slots and makes every slot unused.
    virtual void OnClear() = 0;
    /// Gives up one of the free slots; there is one.
    virtual int32_t GetEmptyIndex() = 0;
    /// Notes a slot as free.
    virtual void OnRemove(int32_t index) = 0;

    /// The storage's `m_Capacity` slots. While it is null, the next `Add` asks for them.
    Element* m_ElementBuffer = nullptr;

private:
    T& Item(NonSequenceSetId id) const {
        if (!NamesUsedSlot(id) || !GetElement(id.Index).IsVaild()) [[unlikely]] {
            ThrowBadHandle(id);
        }
        return GetElement(id.Index).Value;
    }

    int32_t TakeFreeSlot() {
        --m_EmptyCount;
        return GetEmptyIndex();
    }

    int32_t TakeNewSlot() {
        if (!m_ElementBuffer || m_UsedBufferLength == m_Capacity) {
            const int32_t capacity = CapacityForNextSlot();
            ExpandBuffer(m_UsedBufferLength, capacity);
            m_Capacity = capacity;
        }
        return m_UsedBufferLength++;
    }

    /// The item's destructor may use this set, so the item leaves only when the set is in order.
    T TakeOut(int32_t index) {
        Element& element = GetElement(index);
        T item = std::exchange(element.Value, T());
        element.SetIsVaild(false);
        OnRemove(index);
        ++m_EmptyCount;
        return item;
    }

    /// The last id taken by a set of this item type.
    static inline uint32_t m_ArrayId = 0;
};

} // namespace orrin
