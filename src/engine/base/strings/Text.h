#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Prelude.h"

/// Helpers for UTF-8 text. None of them looks at the locale, and the views they return point into their argument.
namespace orrin::engine::Text {

/// In all conversions, what is malformed becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
void AppendUtf16(std::u16string& out, std::string_view text);
void AppendUtf8(std::string& out, std::u16string_view text);

/// The number of 16-bit units that `ToUtf16` would give.
size_t Utf16Length(std::string_view text);

/// Takes the first character off a text that is not empty.
char32_t TakeCodePoint(std::string_view& text);
char32_t TakeCodePoint(std::u16string_view& text);

/// The contents of a text file as UTF-8. A byte-order mark of UTF-8 or UTF-16 is honoured and dropped.
std::string Decode(std::string_view bytes);

inline constexpr std::string_view k_Blanks = " \t\n\v\f\r";

/// Without any of `characters` at either end.
std::string_view Trim(std::string_view text, std::string_view characters = k_Blanks);

/// Keeps empty pieces: there is always one more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Splits at LF, CR or CRLF. A break at the very end starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);

/// Every occurrence, from left to right; an empty `from` occurs nowhere.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// These three know the case of ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// A decimal number with an optional sign, and blanks around it; nothing for any other text, or when it does not fit.
/// For the 8- to 64-bit integers, `float` and `double`.
template <class T>
std::optional<T> Parse(std::string_view text);

} // namespace orrin::engine::Text
