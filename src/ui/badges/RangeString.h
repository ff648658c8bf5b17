#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orrin {

/// A part of a text as the key of a map: looking one up copies nothing. It only refers to its source, so store
/// `Retained()`.
class RangeString {
public:
    /// Both indexes are included, so an empty range ends at `startIndex - 1`. Throws when it reaches past the source.
    RangeString(std::u16string_view source, int startIndex, int endIndex);
    /// The whole of it.
    explicit RangeString(std::u16string_view source) : RangeString(source, 0, static_cast<int>(source.size()) - 1) {}

    void SetRangeString(std::u16string_view source, int startIndex, int endIndex) {
        *this = {source, startIndex, endIndex};
    }

    /// An equal one that needs the source no longer.
    RangeString Retained() const;

    /// An empty range of a text is not equal to the range of an empty text.
    bool Equals(const RangeString& other) const {
        return m_IsSourceNullOrEmpty == other.m_IsSourceNullOrEmpty && m_Range == other.m_Range;
    }
    bool operator==(const RangeString& other) const { return Equals(other); }

    int32_t GetHashCode() const;
    std::string ToString() const;

private:
    std::u16string_view m_Range;
    /// What the range of a retained one lies in.
    std::shared_ptr<const std::u16string> m_Copy;
    /// 0 until it has been computed.
    mutable uint32_t m_HashCode = 0;
    bool m_IsSourceNullOrEmpty;
};

} // namespace orrin

template <>
struct std::hash<orrin::RangeString> {
    size_t operator()(const orrin::RangeString& key) const { return static_cast<uint32_t>(key.GetHashCode()); }
};
