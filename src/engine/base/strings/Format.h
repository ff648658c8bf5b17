#pragma once

// Format texts that are only known at run time, such as translated ones. For texts in the code, use fmt.
//
//     AppendFormat(line, "{0} has {1,6:N0} gold", name, gold);
//
// An item is `{index[,alignment][:format]}`, and `{{` and `}}` are braces. A positive alignment pads on the left and a
// negative one on the right, counting 16-bit units. Nothing here looks at the locale, or allocates but to grow `out`.
// A malformed text throws `FormatError`, and `out` keeps what came before the fault.

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include <glm/ext/vector_int2.hpp>

#include "engine/base/Names.h"
#include "engine/base/time/WallClock.h"

namespace orrin::engine {

namespace detail {

/// Small enough to be passed in registers.
struct IntegerValue {
    /// Two's complement, widened with the sign.
    uint64_t bits;
    uint8_t byteCount;
    bool isNegative;
};

void AppendInteger(std::string& out, IntegerValue value, std::string_view format);

} // namespace detail

/// The formats of numbers are F (fixed), N (with thousands commas) and P (percent), each with a number of decimals that
/// defaults to 2, and patterns such as "00", "#,0.##" or "0.0%". Halves are rounded away from zero. Without a format a
/// float takes the shortest form that reads back the same.
void AppendValue(std::string& out, float value, std::string_view format = {});
void AppendValue(std::string& out, double value, std::string_view format = {});

/// Integers also take D and X or x, with a least number of digits. A `bool` is "True" or "False", a `char` itself.
template <std::integral T>
void AppendValue(std::string& out, T value, std::string_view format = {}) {
    if constexpr (std::same_as<T, bool>) {
        out += value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        out += value;
    } else {
        detail::AppendInteger(out, {static_cast<uint64_t>(value), sizeof(T), std::cmp_less(value, 0)}, format);
    }
}

/// The enumerator's name; its number when it has none or a format is given.
template <class Enum>
requires std::is_enum_v<Enum>
void AppendValue(std::string& out, Enum value, std::string_view format = {}) {
    if (const std::string_view name = EnumeratorName(value); !name.empty() && format.empty()) {
        out += name;
    } else {
        AppendValue(out, static_cast<std::underlying_type_t<Enum>>(value), format);
    }
}

void AppendValue(std::string& out, std::string_view text, std::string_view format = {});
void AppendValue(std::string& out, std::u16string_view text, std::string_view format = {});

/// "(x, y)".
void AppendValue(std::string& out, glm::ivec2 value, std::string_view format = {});

/// In the format, runs of y, M, d, H, h (of twelve), m and s stand for the fields, and a backslash keeps the next
/// character as it is. The default is "MM/dd/yyyy HH:mm:ss".
void AppendValue(std::string& out, const DateTime& time, std::string_view format = {});

/// A span of time: d, h, m and s as above. The default is "[-][d.]hh:mm:ss".
void AppendValue(std::string& out, WallClock::Ticks span, std::string_view format = {});

/// Refers to a value of any type that has an `AppendValue`, here or in the type's own namespace.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& value)
        : m_Value(&value), m_Append([](std::string& out, const void* erased, std::string_view format) {
              AppendValue(out, *static_cast<const T*>(erased), format);
          }) {}

    void AppendTo(std::string& out, std::string_view format) const { m_Append(out, m_Value, format); }

private:
    const void* m_Value;
    void (*m_Append)(std::string& out, const void* value, std::string_view format);
};

/// What becomes of an item whose index has no argument.
enum class MissingArgument { Throw, Skip };

void AppendFormatList(std::string& out, std::string_view text, std::span<const FormatArgument> arguments,
                      MissingArgument missing);

template <class... Args>
void AppendFormat(std::string& out, std::string_view text, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    AppendFormatList(out, text, arguments, MissingArgument::Throw);
}

template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    std::string out;
    AppendFormat(out, text, args...);
    return out;
}

} // namespace orrin::engine
