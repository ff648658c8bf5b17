#pragma once

#include <algorithm>
#include <vector>

#include "core/containers/NonSequenceSet.h"

namespace orrin {

/// The slot set for items of any type. It reuses the slot that was freed last, and `Clear` keeps its capacity.
template <class T>
class HeapNonSequenceSet final : public NonSequenceSet<T> {
public:
    using Element = typename NonSequenceSet<T>::Element;

    HeapNonSequenceSet() : HeapNonSequenceSet(0) {}
    explicit HeapNonSequenceSet(int32_t capacity) : NonSequenceSet<T>(capacity) { ExpandBuffer(0, capacity); }

    // An item's destructor may still remove itself or another; it finds the set empty.
    ~HeapNonSequenceSet() override { this->m_UsedBufferLength = this->m_EmptyCount = 0; }

    /// Copies the used slots, free ones too, to the front of `target` and answers their number. A `target` that is too
    /// short is lengthened; the rest of a longer one is reset.
    int32_t CopyValue(std::vector<Element>& target) const {
        const size_t length = std::max<size_t>(target.size(), this->m_UsedBufferLength);
        target.assign(m_Buffer.begin(), m_Buffer.begin() + this->m_UsedBufferLength);
        target.resize(length);
        return this->m_UsedBufferLength;
    }

private:
    void ExpandBuffer(int32_t /*oldBufferLen*/, int32_t newBufferLen) override {
        m_EmptyIndex.reserve(newBufferLen);
        m_Buffer.resize(newBufferLen);
        this->m_ElementBuffer = m_Buffer.data();
    }

    void OnClear() override {
        m_EmptyIndex.clear();
        for (int32_t index = 0; index < this->m_Capacity; ++index) {
            // The item dies once its slot is in order.
            std::exchange(m_Buffer[index], Element());
        }
    }

    int32_t GetEmptyIndex() override {
        const int32_t index = m_EmptyIndex.back();
        m_EmptyIndex.pop_back();
        return index;
    }

    void OnRemove(int32_t index) override { m_EmptyIndex.push_back(index); }

    std::vector<Element> m_Buffer;
    std::vector<int32_t> m_EmptyIndex;
};

} // namespace orrin
