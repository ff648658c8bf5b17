#include "engine/base/strings/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/strings/Text.h"

namespace orrin::engine {
namespace {

/// Texts are content, and one slip of a translator must not ask for gigabytes of blanks.
constexpr int k_MaxAlignment = 10'000;
constexpr int k_PercentPlaces = 2;

[[noreturn]] void ThrowBadFormat(std::string_view text) {
    throw FormatError(fmt::format("Bad format text: \"{}\"", text));
}

/// Splits `text` at the first `separator`: keeps what is before it, and answers what is behind.
std::optional<std::string_view> CutAt(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == text.npos) {
        return std::nullopt;
    }
    return std::exchange(text, text.substr(0, at)).substr(at + 1);
}

/// A finite number as decimal digits, so that it is rounded as it is read and not as it is stored.
class Decimal {
public:
    Decimal(bool isNegative, uint64_t magnitude) : m_IsNegative(isNegative) {
        m_Count = static_cast<int>(std::to_chars(m_Digits.begin(), m_Digits.end(), magnitude).ptr - m_Digits.begin());
        m_Point = m_Count;
    }

    template <std::floating_point T>
    explicit Decimal(T value) : m_IsNegative(value < 0) {
        Buffer buffer{};
        std::string_view mantissa(
            buffer.begin(),
            std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific).ptr);
        m_Point = *Text::Parse<int>(*CutAt(mantissa, 'e')) + 1;
        m_Count = static_cast<int>(std::ranges::remove_copy(mantissa, m_Digits.begin(), '.').out - m_Digits.begin());
    }

    bool isNegative() const { return m_IsNegative && !isZero(); }
    int wholeDigitCount() const { return isZero() ? 0 : m_Point; }

    /// The digit that counts 10^power.
    char DigitAt(int power) const {
        const int index = m_Point - 1 - power;
        return index >= 0 && index < m_Count ? m_Digits[index] : '0';
    }

    void MovePointRight(int places) { m_Point += places; }

    void Round(int decimals) {
        const bool roundsUp = DigitAt(-decimals - 1) >= '5';
        m_Count = std::clamp(m_Point + decimals, 0, m_Count);
        if (!roundsUp) {
            return;
        }
        while (m_Count > 0 && m_Digits[m_Count - 1] == '9') {
            --m_Count;
        }
        if (m_Count == 0) {
            m_Digits[m_Count++] = '0';
            ++m_Point;
        }
        ++m_Digits[m_Count - 1];
    }

private:
    using Buffer = std::array<char, 32>;

    bool isZero() const { return m_Count == 0 || m_Digits[0] == '0'; }

    Buffer m_Digits{};
    int m_Count = 0;
    /// How many digits stand before the decimal point; may be negative, or more than there are.
    int m_Point = 0;
    bool m_IsNegative;
};

struct NumberLayout {
    std::string_view prefix;
    int minWholeDigits = 1;
    bool hasCommas = false;
    int minDecimals = 0;
    int maxDecimals = 0;
    std::string_view suffix;
};

/// A letter and an optional number, such as "F2".
struct StandardFormat {
    char letter;
    std::optional<uint8_t> precision;
};

std::optional<StandardFormat> ParseStandard(std::string_view format) {
    const std::optional<uint8_t> precision = Text::Parse<uint8_t>(format.substr(1));
    if (std::string_view("DdXxFfNnPp").find(format[0]) != format.npos && (precision || format.size() == 1)) {
        return StandardFormat{format[0], precision};
    }
    return std::nullopt;
}

NumberLayout ParsePattern(std::string_view pattern) {
    const size_t begin = pattern.find_first_of("0#.");
    const size_t last = pattern.find_last_of("0#");
    if (last == pattern.npos) {
        ThrowBadFormat(pattern);
    }
    std::string_view whole = pattern.substr(begin, last + 1 - begin);
    const std::string_view decimals = CutAt(whole, '.').value_or("");
    return {.prefix = pattern.substr(0, begin),
            .minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .hasCommas = whole.find(',') != whole.npos,
            .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
            .maxDecimals = static_cast<int>(decimals.size()),
            .suffix = pattern.substr(last + 1)};
}

NumberLayout ParseLayout(std::string_view format) {
    constexpr int k_DefaultDecimals = 2;
    const std::optional<StandardFormat> standard = ParseStandard(format);
    if (!standard) {
        return ParsePattern(format);
    }
    const int decimals = standard->precision.value_or(k_DefaultDecimals);
    NumberLayout layout{.hasCommas = true, .minDecimals = decimals, .maxDecimals = decimals};
    switch (standard->letter) {
        case 'F':
        case 'f':
            layout.hasCommas = false;
            return layout;
        case 'N':
        case 'n':
            return layout;
        case 'P':
        case 'p':
            layout.suffix = " %";
            return layout;
        default:
            ThrowBadFormat(format);
    }
}

void AppendDecimal(std::string& out, Decimal number, const NumberLayout& layout) {
    constexpr int k_GroupSize = 3;
    if (layout.prefix.ends_with('%') || layout.suffix.ends_with('%')) {
        number.MovePointRight(k_PercentPlaces);
    }
    number.Round(layout.maxDecimals);
    int decimals = layout.maxDecimals;
    while (decimals > layout.minDecimals && number.DigitAt(-decimals) == '0') {
        --decimals;
    }

    out.append(number.isNegative() ? "-" : "").append(layout.prefix);
    for (int power = std::max(number.wholeDigitCount(), layout.minWholeDigits) - 1; power >= -decimals; --power) {
        if (power == -1) {
            out += '.';
        }
        out += number.DigitAt(power);
        if (layout.hasCommas && power > 0 && power % k_GroupSize == 0) {
            out += ',';
        }
    }
    out += layout.suffix;
}

template <std::floating_point T>
void AppendFloat(std::string& out, T value, std::string_view format) {
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
    } else if (format.empty()) {
        fmt::format_to(std::back_inserter(out), "{}", value);
    } else {
        AppendDecimal(out, Decimal(value), ParseLayout(format));
    }
}

void AppendHexadecimal(std::string& out, detail::IntegerValue value, StandardFormat format) {
    const uint64_t ownBits = value.bits & ~uint64_t{0} >> 8 * (sizeof(uint64_t) - value.byteCount);
    fmt::format_to(std::back_inserter(out), fmt::runtime(format.letter == 'X' ? "{:0{}X}" : "{:0{}x}"), ownBits,
                   format.precision.value_or(1));
}

/// `fieldOf(letter, count)` gives the number that a run of that letter stands for, or nothing for plain text.
void AppendTimePattern(std::string& out, std::string_view pattern, auto fieldOf) {
    while (!pattern.empty()) {
        size_t count = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        if (pattern[0] == '\\' && pattern.size() > 1) {
            out += pattern[1];
            count = 2;
        } else if (const std::optional<int> field = fieldOf(pattern[0], count)) {
            fmt::format_to(std::back_inserter(out), "{:0{}}", *field, count);
        } else {
            out += pattern.substr(0, count);
        }
        pattern.remove_prefix(count);
    }
}

std::optional<int> FieldOf(const DateTime& time, char letter, size_t count) {
    switch (letter) {
        case 'y':
            return count <= 2 ? time.year % 100 : time.year;
        case 'M':
            return time.month;
        case 'd':
            return time.day;
        case 'H':
            return time.hour;
        case 'h':
            return (time.hour + 11) % 12 + 1;
        case 'm':
            return time.minute;
        case 's':
            return time.second;
        default:
            return std::nullopt;
    }
}

std::string_view UpToBrace(std::string_view text) {
    return {text.begin(), std::ranges::find_if(text, [](char each) { return each == '{' || each == '}'; })};
}

struct Item {
    uint32_t index;
    int alignment;
    std::string_view format;
};

/// From what stands between the braces.
std::optional<Item> ParseItem(std::string_view item) {
    // Nearly every item is one digit.
    if (item.size() == 1 && item[0] >= '0' && item[0] <= '9') {
        return Item{static_cast<uint32_t>(item[0] - '0'), 0, {}};
    }
    const std::string_view format = CutAt(item, ':').value_or("");
    const std::optional<int> alignment = Text::Parse<int>(CutAt(item, ',').value_or("0"));
    const std::optional<uint32_t> index = Text::Parse<uint32_t>(item);
    if (!index || !alignment || *alignment < -k_MaxAlignment || *alignment > k_MaxAlignment) {
        return std::nullopt;
    }
    return Item{*index, *alignment, format};
}

void AppendItem(std::string& out, const Item& item, const FormatArgument& argument) {
    const size_t begin = out.size();
    argument.AppendTo(out, item.format);
    if (const size_t width = std::abs(item.alignment); width > 0) {
        const size_t length = Text::Utf16Length(std::string_view(out).substr(begin));
        out.insert(item.alignment > 0 ? begin : out.size(), width - std::min(width, length), ' ');
    }
}

} // namespace

void detail::AppendInteger(std::string& out, IntegerValue value, std::string_view format) {
    if (format.empty()) {
        const auto digits =
            value.isNegative ? fmt::format_int(static_cast<int64_t>(value.bits)) : fmt::format_int(value.bits);
        out.append(digits.data(), digits.size());
        return;
    }
    const Decimal number(value.isNegative, value.isNegative ? -value.bits : value.bits);
    const std::optional<StandardFormat> standard = ParseStandard(format);
    const char letter = standard ? standard->letter : '\0';
    if (letter == 'X' || letter == 'x') {
        AppendHexadecimal(out, value, *standard);
    } else if (letter == 'D' || letter == 'd') {
        AppendDecimal(out, number, {.minWholeDigits = std::max<int>(standard->precision.value_or(1), 1)});
    } else {
        AppendDecimal(out, number, ParseLayout(format));
    }
}

void AppendValue(std::string& out, float value, std::string_view format) {
    AppendFloat(out, value, format);
}

void AppendValue(std::string& out, double value, std::string_view format) {
    AppendFloat(out, value, format);
}

void AppendValue(std::string& out, std::string_view text, std::string_view /*format*/) {
    out += text;
}

void AppendValue(std::string& out, std::u16string_view text, std::string_view /*format*/) {
    Text::AppendUtf8(out, text);
}

void AppendValue(std::string& out, glm::ivec2 value, std::string_view /*format*/) {
    AppendFormat(out, "({0}, {1})", value.x, value.y);
}

void AppendValue(std::string& out, const DateTime& time, std::string_view format) {
    AppendTimePattern(out, format.empty() ? "MM/dd/yyyy HH:mm:ss" : format,
                      [&](char letter, size_t count) { return FieldOf(time, letter, count); });
}

void AppendValue(std::string& out, WallClock::Ticks span, std::string_view format) {
    using namespace std::chrono;
    const seconds length = abs(duration_cast<seconds>(span));
    DateTime fields = WallClock::ToUtc(WallClock::Instant(length));
    fields.day = static_cast<int>(floor<days>(length).count());
    if (format.empty()) {
        out += span.count() < 0 ? "-" : "";
        format = fields.day > 0 ? "d.hh:mm:ss" : "hh:mm:ss";
    }
    AppendTimePattern(out, format, [&](char letter, size_t count) {
        return letter == 'y' || letter == 'M' ? std::nullopt : FieldOf(fields, letter == 'h' ? 'H' : letter, count);
    });
}

void AppendFormatList(std::string& out, std::string_view text, std::span<const FormatArgument> arguments,
                      MissingArgument missing) {
    std::string_view rest = text;
    while (!rest.empty()) {
        if (const std::string_view plain = UpToBrace(rest); !plain.empty()) {
            out += plain;
            rest.remove_prefix(plain.size());
        } else if (rest.size() > 1 && rest[1] == rest[0]) {
            out += rest[0];
            rest.remove_prefix(2);
        } else {
            const size_t close = rest.find('}');
            const auto item = close == 0 || close == rest.npos ? std::nullopt : ParseItem(rest.substr(1, close - 1));
            if (item && item->index < arguments.size()) {
                AppendItem(out, *item, arguments[item->index]);
            } else if (!item || missing == MissingArgument::Throw) {
                ThrowBadFormat(text);
            }
            rest.remove_prefix(close + 1);
        }
    }
}

} // namespace orrin::engine
