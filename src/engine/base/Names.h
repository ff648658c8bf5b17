#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/base/Prelude.h"

namespace orrin::engine {

namespace detail {

/// The last name of a qualified one, without template arguments: "a::B<c::D>::E<F>" gives "E".
constexpr std::string_view Unqualified(std::string_view name) {
    size_t begin = 0;
    size_t end = name.size();
    int depth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<' && depth++ == 0) {
            end = i;
        } else if (name[i] == '>') {
            --depth;
        } else if (name[i] == ':' && depth == 0) {
            begin = i + 1;
            end = name.size();
        }
    }
    return name.substr(begin, end - begin);
}

/// The one template argument that the compiler spells out in a function's signature: "f() [with T = argument]".
constexpr std::string_view ArgumentIn(std::string_view signature) {
    const size_t begin = signature.find("= ") + 2;
    return signature.substr(begin, signature.size() - 1 - begin);
}

template <class T>
constexpr const char* SignatureWithType() {
    return __PRETTY_FUNCTION__;
}

template <auto Value>
constexpr const char* SignatureWithValue() {
    return __PRETTY_FUNCTION__;
}

/// A value that has no enumerator is spelt as a cast, and gets the empty name.
constexpr std::string_view EnumeratorIn(std::string_view signature) {
    const std::string_view name = Unqualified(ArgumentIn(signature));
    return name.find(')') == name.npos ? name : std::string_view();
}

inline constexpr int k_FirstNamedValue = -1;
inline constexpr int k_NamedValueCount = 130;

template <class Enum>
inline constexpr auto k_Enumerators = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{EnumeratorIn(SignatureWithValue<static_cast<Enum>(I + k_FirstNamedValue)>())...};
}
(std::make_integer_sequence<int, k_NamedValueCount>());

} // namespace detail

/// The readable form of a linker symbol or of `type_info::name()`.
std::string Demangle(const char* symbol);

/// The name of a class without its namespaces and template arguments.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view name = detail::Unqualified(detail::ArgumentIn(detail::SignatureWithType<T>()));
    return name;
}

/// The same for a run-time class: `TypeName(typeid(object))`. Any thread; the text lives for good.
std::string_view TypeName(const std::type_info& type);

/// The enumerator's name; empty for a value that has none or lies outside -1 to 128.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr std::string_view EnumeratorName(Enum value) {
    const int64_t index = static_cast<int64_t>(value) - detail::k_FirstNamedValue;
    return index >= 0 && index < detail::k_NamedValueCount ? detail::k_Enumerators<Enum>[index] : std::string_view();
}

/// The enumerator's name, or the value in digits when it has none.
template <class Enum>
requires std::is_enum_v<Enum> std::string EnumName(Enum value) {
    const std::string_view name = EnumeratorName(value);
    return name.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string(name);
}

/// The enumerator with exactly this name.
template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int i = 0; i < detail::k_NamedValueCount && !name.empty(); ++i) {
        if (detail::k_Enumerators<Enum>[i] == name) {
            return static_cast<Enum>(i + detail::k_FirstNamedValue);
        }
    }
    return std::nullopt;
}

} // namespace orrin::engine
