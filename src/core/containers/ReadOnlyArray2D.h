#pragma once

#include "core/containers/ReadOnlyArray.h"

namespace orrin {

/// An immutable list of rows, which may differ in length. Copies share the rows. Any thread.
///
///     ReadOnlyArray2D<float> positions = {{0, 0, 0}, {0, 1, 0}};
template <class T>
class ReadOnlyArray2D {
public:
    using Row = ReadOnlyArray<T>;

    ReadOnlyArray2D() = default;
    ReadOnlyArray2D(std::initializer_list<Row> rows) : m_Array(rows) {}
    ReadOnlyArray2D(std::vector<Row> rows) : m_Array(std::move(rows)) {}
    ReadOnlyArray2D(const std::vector<std::vector<T>>& rows) : m_Array(std::vector<Row>(rows.begin(), rows.end())) {}

    /// Pairs two columns: row i is {listA[i], listB[i]}. Throws unless they have the same length.
    explicit ReadOnlyArray2D(const Row& listA, const Row& listB) {
        if (listA.Length() != listB.Length()) {
            throw InvalidOperationError(Format("listA.Count != listB.Count({0}!={1})", listA.Length(), listB.Length()));
        }
        std::vector<Row> rows;
        for (int32_t i = 0; i < listA.Length(); ++i) {
            rows.push_back({listA[i], listB[i]});
        }
        m_Array = std::move(rows);
    }

    int32_t Length() const { return m_Array.Length(); }
    bool HasIndex(std::integral auto index) const { return m_Array.HasIndex(index); }

    /// Checked; the error shows the contents.
    const Row& operator[](std::integral auto index) const {
        if (!HasIndex(index)) [[unlikely]] {
            throw IndexOutOfRangeError(
                Format("ReadOnlyArray2D index out of range! index={0} array value is [{1}]", index, ToString()));
        }
        return begin()[index];
    }

    /// "1*2||3" for {{1, 2}, {}, {3}}.
    std::string ToString() const {
        std::string text;
        for (const Row& row : *this) {
            text += &row == begin() ? "" : "|";
            text += row.ToString();
        }
        return text;
    }

    /// Whether both are empty or one is a copy of the other.
    bool Equals(const ReadOnlyArray2D& other) const { return m_Array.Equals(other.m_Array); }

    const Row* begin() const { return m_Array.begin(); }
    const Row* end() const { return m_Array.end(); }

private:
    ReadOnlyArray<Row> m_Array;
};

} // namespace orrin
