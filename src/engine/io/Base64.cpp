/*
 * Converts bytes to padded Base64 text and back with OpenSSL's block functions; the decoder is
 * handed only text that has passed the checks here.
 */
#include "engine/io/Base64.h"

#include <openssl/evp.h>

#include "engine/base/strings/Text.h"

namespace orrin::engine::Base64 {
namespace {

constexpr size_t k_BytesPerGroup = 3;
constexpr size_t k_DigitsPerGroup = 4;
constexpr size_t k_MaxPadding = 2;
constexpr std::string_view k_Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

// Rounds up to whole groups: 4 bytes make 2 groups, so 8 digits.
std::string Encode(std::span<const uint8_t> bytes) {
    // The library also writes a terminator, for which a string has room.
    std::string text((bytes.size() + k_BytesPerGroup - 1) / k_BytesPerGroup * k_DigitsPerGroup, '\0');
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::optional<Bytes> Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char digit) { return Text::k_Blanks.find(digit) != std::string_view::npos; });
    // Without any digit, `npos` + 1 wraps to 0.
    const size_t unpadded = digits.find_last_not_of('=') + 1;
    const size_t padding = digits.size() - unpadded;
    // A '=' before the last digit is found below `unpadded`; `npos` never is.
    if (digits.size() % k_DigitsPerGroup != 0 || padding > k_MaxPadding ||
        digits.find_first_not_of(k_Digits) < unpadded) {
        return std::nullopt;
    }
    Bytes bytes(digits.size() / k_DigitsPerGroup * k_BytesPerGroup);
    EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size()));
    // The library writes 3 bytes for each group, with zeros for the padding: of those for "QQ==",
    // 1 stays.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace orrin::engine::Base64
