#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/containers/ValueEquals.h"
#include "engine/base/Error.h"
#include "engine/base/strings/Format.h"

namespace orrin {

/// An immutable list, such as a field of a configuration record. Copies share the elements, which live as long as any
/// of them. Any thread.
///
///     ReadOnlyArray<uint32_t> ids = {1, 2, 3};
///
/// For a field in a `Describe`, include "ReadOnlyArrayCodec.h".
template <class T>
class ReadOnlyArray {
public:
    ReadOnlyArray() = default;
    ReadOnlyArray(std::initializer_list<T> elements) : ReadOnlyArray(std::vector<T>(elements)) {}

    ReadOnlyArray(std::vector<T> array) : m_Length(static_cast<int32_t>(array.size())) {
        if (m_Length > 0) {
            auto elements = std::make_shared<T[]>(array.size());
            std::move(array.begin(), array.end(), elements.get());
            m_Array = std::move(elements);
        }
    }

    int32_t Length() const { return m_Array ? m_Length : 0; }

    /// Checked; the error shows the contents.
    const T& operator[](std::integral auto index) const {
        if (!HasIndex(index)) [[unlikely]] {
            throw IndexOutOfRangeError(
                Format("ReadOnlyArray index out of range! index={0} array value is [{1}]", index, ToString()));
        }
        return begin()[index];
    }

    bool HasIndex(std::integral auto index) const {
        return std::cmp_greater_equal(index, 0) && std::cmp_less(index, Length());
    }

    bool Contains(const T& value) const {
        return std::any_of(begin(), end(), [&](const T& element) { return ValueEquals(element, value); });
    }

    /// From `start` on, which may be the length; any `start` will do for an empty list.
    std::span<const T> AsSpan(int32_t start = 0) const {
        if (Length() == 0) {
            return {};
        }
        if (start < 0 || start > m_Length) {
            throw ArgumentOutOfRangeError("The start lies outside the array.");
        }
        return {begin() + start, end()};
    }

    std::vector<T> ToArray() const { return std::vector<T>(begin(), end()); }

    /// "1*2*3". An element without an `AppendValue` shows as its type's name.
    std::string ToString() const {
        std::string text;
        for (const T& element : *this) {
            text += &element == begin() ? "" : "*";
            if constexpr (requires { AppendValue(text, element, std::string_view()); }) {
                AppendValue(text, element, std::string_view());
            } else {
                text += TypeName<T>();
            }
        }
        return text;
    }

    /// Whether both are empty or one is a copy of the other. The elements are never compared.
    bool Equals(const ReadOnlyArray& other) const { return m_Array == other.m_Array; }

    const T* begin() const { return m_Array.get(); }
    const T* end() const { return begin() + Length(); }

private:
    /// Null when the list is empty, or has been moved from.
    std::shared_ptr<const T[]> m_Array;
    int32_t m_Length = 0;
};

} // namespace orrin
