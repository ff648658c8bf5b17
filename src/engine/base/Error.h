#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// What misuse and bad content throw. Making one records the call stack, which is only put into words when asked for.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message = {});

    /// One line for each caller, innermost first.
    std::string stackTrace() const;

private:
    static constexpr int k_MaxFrames = 24;

    void* m_Frames[k_MaxFrames];
    int m_FrameCount;
};

struct IndexOutOfRangeError : Error {
    using Error::Error;
};

struct ArgumentOutOfRangeError : Error {
    using Error::Error;
};

/// A key that is missing, or one that is added twice.
struct KeyError : Error {
    using Error::Error;
};

struct InvalidOperationError : Error {
    using Error::Error;
};

struct InvalidCastError : Error {
    using Error::Error;
};

struct NullReferenceError : Error {
    using Error::Error;
};

/// Text or bytes that do not have the expected form.
struct FormatError : Error {
    using Error::Error;
};

/// Empty for an exception that is not an `Error`.
std::string StackTraceOf(const std::exception& exception);

[[noreturn]] void ThrowIndexOutOfRange(int64_t index, size_t size);
[[noreturn]] void ThrowNullReference();

/// `index` as a subscript; throws `IndexOutOfRangeError` unless it lies in [0, size).
template <std::integral Index>
constexpr size_t CheckIndex(Index index, size_t size) {
    if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, size)) [[unlikely]] {
        ThrowIndexOutOfRange(static_cast<int64_t>(index), size);
    }
    return static_cast<size_t>(index);
}

/// The checked subscript of any array or sequence, by a number or an enumerator.
template <class Sequence, class Index>
constexpr decltype(auto) At(Sequence&& sequence, Index index) {
    return sequence[CheckIndex(static_cast<int64_t>(index), std::size(sequence))];
}

/// What a pointer, smart pointer or optional holds; throws `NullReferenceError` when it holds nothing.
template <class Pointer>
constexpr decltype(auto) Deref(Pointer&& pointer) {
    if (!pointer) [[unlikely]] {
        ThrowNullReference();
    }
    return *pointer;
}

} // namespace orrin::engine
