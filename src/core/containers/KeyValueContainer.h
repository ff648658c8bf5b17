#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "core/containers/KeyValueInfo.h"
#include "core/containers/ValueEquals.h"

namespace orrin {

/// A map for a handful of entries, in insertion order, whose setters answer whether they changed anything.
template <class TKey, class TValue>
class KeyValueContainer {
public:
    using Entry = KeyValueInfo<TKey, TValue>;

    int32_t Count() const { return static_cast<int32_t>(m_CacheList.size()); }

    bool SetValue(TKey key, TValue value) {
        const size_t index = IndexOf(key);
        if (index == m_CacheList.size()) {
            m_CacheList.reserve(k_FirstCapacity);
            m_CacheList.push_back({std::move(key), std::move(value)});
            return true;
        }
        if (ValueEquals(m_CacheList[index].Value, value)) {
            return false;
        }
        m_CacheList[index].Value = std::move(value);
        return true;
    }

    bool RemoveValue(const TKey& key) {
        const size_t index = IndexOf(key);
        if (index == m_CacheList.size()) {
            return false;
        }
        m_CacheList.erase(m_CacheList.begin() + index);
        return true;
    }

    /// Sets every entry of `other`, in its order.
    bool MergeFrom(const KeyValueContainer& other) {
        bool hasChanged = false;
        for (const Entry& entry : other) {
            hasChanged |= SetValue(entry.Key, entry.Value);
        }
        return hasChanged;
    }

    /// `value` becomes the default when the key is missing.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const size_t index = IndexOf(key);
        const bool isFound = index < m_CacheList.size();
        value = isFound ? m_CacheList[index].Value : TValue();
        return isFound;
    }

    void Clear() { m_CacheList.clear(); }

    /// These last until the next change.
    std::span<const Entry> AsSpan() const { return m_CacheList; }
    auto begin() const { return m_CacheList.begin(); }
    auto end() const { return m_CacheList.end(); }

private:
    static constexpr size_t k_FirstCapacity = 4;

    /// The count when the key is missing.
    size_t IndexOf(const TKey& key) const {
        return std::find_if(begin(), end(), [&](const Entry& entry) { return ValueEquals(entry.Key, key); }) - begin();
    }

    std::vector<Entry> m_CacheList;
};

} // namespace orrin
