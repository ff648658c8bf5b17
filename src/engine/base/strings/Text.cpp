#include "engine/base/strings/Text.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include <utf8.h>

namespace orrin::engine::Text {
namespace {

constexpr uint8_t k_LastAscii = 0x7F;
constexpr char32_t k_Replacement = 0xFFFD;
constexpr char32_t k_FirstPaired = 0x10000;
constexpr char16_t k_FirstLead = 0xD800;
constexpr char16_t k_FirstTrail = 0xDC00;
constexpr int k_SurrogateBits = 10;
constexpr char16_t k_SurrogateMask = (1 << k_SurrogateBits) - 1;

bool IsSurrogate(char16_t unit, char16_t first) {
    return (unit & ~k_SurrogateMask) == first;
}

/// Answers the end of what it wrote.
char16_t* WriteUtf16(char16_t* out, char32_t codePoint) {
    if (codePoint < k_FirstPaired) {
        *out++ = static_cast<char16_t>(codePoint);
    } else {
        *out++ = static_cast<char16_t>(k_FirstLead + ((codePoint - k_FirstPaired) >> k_SurrogateBits));
        *out++ = static_cast<char16_t>(k_FirstTrail + (codePoint & k_SurrogateMask));
    }
    return out;
}

std::string DecodeUtf16(std::string_view bytes, bool isBigEndian) {
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<uint8_t>(bytes[i]);
        const auto second = static_cast<uint8_t>(bytes[i + 1]);
        units += static_cast<char16_t>(isBigEndian ? first << 8 | second : second << 8 | first);
    }
    return ToUtf8(units);
}

char LowerOf(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char UpperOf(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::string Mapped(std::string_view text, char (*map)(char)) {
    std::string mapped(text);
    std::ranges::transform(mapped, mapped.begin(), map);
    return mapped;
}

} // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const char* next = text.data();
    uint32_t codePoint = 0;
    // The library's public decoder throws on bad input, and any player's chat line may be bad input.
    if (utf8::internal::validate_next(next, text.data() + text.size(), codePoint) != utf8::internal::UTF8_OK) {
        text.remove_prefix(1);
        return k_Replacement;
    }
    text.remove_prefix(next - text.data());
    return codePoint;
}

char32_t TakeCodePoint(std::u16string_view& text) {
    const char16_t unit = text.front();
    text.remove_prefix(1);
    if (IsSurrogate(unit, k_FirstLead) && !text.empty() && IsSurrogate(text.front(), k_FirstTrail)) {
        const char16_t trail = text.front();
        text.remove_prefix(1);
        return k_FirstPaired + ((unit & k_SurrogateMask) << k_SurrogateBits | (trail & k_SurrogateMask));
    }
    return IsSurrogate(unit, k_FirstLead) || IsSurrogate(unit, k_FirstTrail) ? k_Replacement : unit;
}

void AppendUtf16(std::u16string& out, std::string_view text) {
    // No text has more units than bytes.
    const size_t oldSize = out.size();
    out.resize(oldSize + text.size());
    char16_t* next = out.data() + oldSize;
    while (!text.empty()) {
        const auto asciiEnd =
            std::ranges::find_if(text, [](char byte) { return static_cast<uint8_t>(byte) > k_LastAscii; });
        next = std::copy(text.begin(), asciiEnd, next);
        text = {asciiEnd, text.end()};
        if (!text.empty()) {
            next = WriteUtf16(next, TakeCodePoint(text));
        }
    }
    out.erase(next - out.data());
}

void AppendUtf8(std::string& out, std::u16string_view text) {
    while (!text.empty()) {
        utf8::unchecked::append(TakeCodePoint(text), std::back_inserter(out));
    }
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string converted;
    AppendUtf16(converted, text);
    return converted;
}

std::string ToUtf8(std::u16string_view text) {
    std::string converted;
    AppendUtf8(converted, text);
    return converted;
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    while (!text.empty()) {
        length += TakeCodePoint(text) < k_FirstPaired ? 1 : 2;
    }
    return length;
}

std::string Decode(std::string_view bytes) {
    constexpr std::string_view k_Utf8Mark = "\xEF\xBB\xBF";
    constexpr std::string_view k_BigEndianMark = "\xFE\xFF";
    constexpr std::string_view k_LittleEndianMark = "\xFF\xFE";
    if (bytes.starts_with(k_BigEndianMark) || bytes.starts_with(k_LittleEndianMark)) {
        return DecodeUtf16(bytes.substr(k_BigEndianMark.size()), bytes.starts_with(k_BigEndianMark));
    }
    return std::string(bytes.substr(bytes.starts_with(k_Utf8Mark) ? k_Utf8Mark.size() : 0));
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = 0; end != text.npos; text.remove_prefix(end + 1)) {
        end = text.find(separator);
        pieces.push_back(text.substr(0, end));
    }
    return pieces;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, text.find_first_of("\r\n")));
        text.remove_prefix(lines.back().size());
        for (const char lineEnd : {'\r', '\n'}) {
            text.remove_prefix(text.starts_with(lineEnd) ? 1 : 0);
        }
    }
    return lines;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    for (size_t at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    replaced += text;
    return replaced;
}

std::string ToLower(std::string_view text) {
    return Mapped(text, LowerOf);
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, UpperOf);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerOf, LowerOf);
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

template std::optional<int8_t> Parse(std::string_view);
template std::optional<uint8_t> Parse(std::string_view);
template std::optional<int16_t> Parse(std::string_view);
template std::optional<uint16_t> Parse(std::string_view);
template std::optional<int32_t> Parse(std::string_view);
template std::optional<uint32_t> Parse(std::string_view);
template std::optional<int64_t> Parse(std::string_view);
template std::optional<uint64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

} // namespace orrin::engine::Text
