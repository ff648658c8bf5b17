/*
 * Checks text conversion, splitting, number parsing and formatting against literal results; the
 * tests share no state.
 */
#include "engine/base/strings/Text.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/strings/Format.h"

namespace orrin::test {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Text, ConvertsBetweenEncodingsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(Text::ToUtf16("aé城😀"), u"aé城😀");
    EXPECT_EQ(Text::ToUtf8(u"aé城😀"), "aé城😀");
    // Three characters take one unit each and the emoji a surrogate pair, which makes 5.
    EXPECT_EQ(Text::Utf16Length("aé城😀"), 5u);
    EXPECT_EQ(Text::ToUtf16("\xFFz\xC0\x80\xE5"), u"\uFFFDz\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(Text::ToUtf8(u"\xDC00z\xD800"), "\uFFFDz\uFFFD");
    // The byte order mark picks the byte order, CE 57 being U+57CE with the low byte first; the sv
    // suffix keeps the final zero, which is the upper half of z.
    EXPECT_EQ(Text::Decode("\xFF\xFE\xCE\x57z\0"sv), "城z");
    EXPECT_EQ(Text::Decode("\xFE\xFF\x57\xCE"), "城");
}

TEST(Text, SplitsTrimsAndReplaces) {
    EXPECT_THAT(Text::Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    // CR LF is one break but LF CR is two, and the last break opens no further line.
    EXPECT_THAT(Text::SplitLines("a\r\nb\n\rc\n\n"), ElementsAre("a", "b", "", "c", ""));
    EXPECT_THAT(Text::SplitLines(""), IsEmpty());
    EXPECT_EQ(Text::Trim("\t a b\r\n"), "a b");
    EXPECT_EQ(Text::Trim("  "), "");
    // The search goes on behind the inserted text: "aa" becomes "aab" and the left-over "a"
    // follows.
    EXPECT_EQ(Text::Replace("aaa", "aa", "aab"), "aaba");
    EXPECT_EQ(Text::Replace("a", "", "b"), "a");
    EXPECT_EQ(Text::ToUpper("az{é") + Text::ToLower("AZ["), "AZ{éaz[");
    EXPECT_TRUE(Text::EqualsIgnoreCase("Md5", "mD5") && !Text::EqualsIgnoreCase("md", "md5"));
}

TEST(Text, ParsesWholeNumbersThatFit) {
    EXPECT_EQ(Text::Parse<int>(" +12\r"), 12);
    EXPECT_EQ(Text::Parse<uint64_t>("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(Text::Parse<float>("-1.5e2"), -150);
    for (const char* text : {"", "+", "+-1", "1 2", "1.0", "128", "0x1"}) {
        EXPECT_FALSE(Text::Parse<int8_t>(text)) << text;
    }
}

enum class Side : uint8_t { Left };

TEST(Format, GivesEachTypeItsDefaultForm) {
    EXPECT_EQ(Format("{{{1}}} {0} {2}{3}", true, "a", 'c', u"城"), "{a} True c城");
    EXPECT_EQ(Format("{0} {1} {0:D}", Side::Left, Side{7}), "Left 7 0");
    EXPECT_EQ(Format("{0} {1} {2} {3}", 0.1f, 2.0, -INFINITY, NAN), "0.1 2 -Infinity NaN");
    EXPECT_EQ(Format("{0} {1} {2}", INT64_MIN, uint8_t{0}, glm::ivec2(1, -2)), "-9223372036854775808 0 (1, -2)");
    // Widths count characters, not bytes, and a longer value is not cut: 1234 keeps its four
    // digits in a width of 2.
    EXPECT_EQ(Format("[{0,3}|{0,-3}|{1,2}]", "城"s, 1234), "[  城|城  |1234]");
    EXPECT_EQ(Format("{0} {0:yy-M-d h\\h}", DateTime{2031, 2, 3, 16, 5, 6}), "02/03/2031 16:05:06 31-2-3 4h");
    EXPECT_EQ(Format("{0} {1:mm\\:ss} {1}", -(26h + 3s), 65s), "-1.02:00:03 01:05 00:01:05");
}

TEST(Format, LaysOutNumbers) {
    // Hexadecimal follows the argument's own size, so a 16-bit -5 gives fffb; D3 pads the digits
    // and leaves the sign out of the count.
    EXPECT_EQ(Format("{0:D3} {0:x} {1:X2} {1:F1} {2:N0}", int16_t{-5}, 10, -1234567), "-005 fffb 0A 10.0 -1,234,567");
    // Halves round away from zero on the decimal digits: 1.005 gives 1.01 although the nearest
    // double lies just below it. A value that rounds to zero loses its minus sign.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"F", 1.005, "1.01"},   {"F0", 2.5, "3"},          {"f1", -0.04, "0.0"}, {"F2", 0.005, "0.01"},
        {"F2", 0.0005, "0.00"}, {"N1", 999.96, "1,000.0"}, {"N0", 0, "0"},       {"P1", 0.1234, "12.3 %"},
        {"0.##", 1.5, "1.5"},   {"0.##", 0.999, "1"},      {"00", 7, "07"},      {"#,0.0", -1e6, "-1,000,000.0"},
        {"0%", 0.5, "50%"},     {"x0.0#s", 2, "x2.0s"},    {"#.0", 0.25, ".3"}};
    for (const auto& [format, value, expected] : cases) {
        EXPECT_EQ(Format("{0:"s + format + "}", value), expected) << format;
    }
}

TEST(Format, RefusesMalformedTexts) {
    for (const char* text : {"{", "a}", "{0", "{}", "{x}", "{-1}", "{1}", "{0,}", "{0,99999999}", "{0:D}", "{0:Q}"}) {
        EXPECT_THROW(Format(text, 1.0), FormatError) << text;
    }
    std::string out = ">";
    const int only = 5;
    AppendFormatList(out, "{0}-{2}!", std::array{FormatArgument(only)}, MissingArgument::Skip);
    EXPECT_EQ(out, ">5-!");
}

} // namespace
} // namespace orrin::test
