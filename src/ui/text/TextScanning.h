#pragma once

#include <optional>
#include <string_view>

namespace orrin {

/// Unicode's white space, with the no-break and the ideographic space. All of it lies in the basic plane.
constexpr bool IsWhiteSpace(char16_t unit) {
    return (unit >= u'\t' && unit <= u'\r') || unit == u' ' || unit == u'\x85' || unit == u'\u00A0' ||
           unit == u'\u1680' || (unit >= u'\u2000' && unit <= u'\u200A') || unit == u'\u2028' || unit == u'\u2029' ||
           unit == u'\u202F' || unit == u'\u205F' || unit == u'\u3000';
}

/// Takes off `text` the shortest run without a line feed that `end` follows,
/// and `end` too. Gives that run; or nothing, and then `text` stays as it was.
inline std::optional<std::u16string_view> TakeUpTo(std::u16string_view& text, std::u16string_view end) {
    for (size_t length = 0; length < text.size() && text[length] != u'\n'; ++length) {
        if (text.substr(length).starts_with(end)) {
            const std::u16string_view run = text.substr(0, length);
            text.remove_prefix(length + end.size());
            return run;
        }
    }
    return std::nullopt;
}

/// Takes `prefix` off `text`, if that begins with it.
inline bool TakePrefix(std::u16string_view& text, std::u16string_view prefix) {
    const bool isThere = text.starts_with(prefix);
    text.remove_prefix(isThere ? prefix.size() : 0);
    return isThere;
}

} // namespace orrin
