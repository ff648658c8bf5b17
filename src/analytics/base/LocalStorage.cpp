#include "analytics/base/LocalStorage.h"

#include "engine/base/files/Preferences.h"
#include "engine/base/strings/Text.h"
#include "engine/io/Base64.h"

namespace orrin::QVR::Brisle::Module::Base::LocalStorage {
namespace {

constexpr std::string_view k_Utf8 = "utf-8";

const std::string& GetConcealKeyword() {
    static const Immortal<std::string> keyword(DecodeBase64("b2xk", k_Utf8));
    return *keyword;
}

/// `missing` is what counts as nothing under the plain key.
int32_t ReadIntUnless(int32_t missing, std::string_view key) {
    const int32_t value = Preferences::GetInt(key, missing);
    return value != missing ? value : Preferences::GetInt(ConversionKey(key));
}

} // namespace

int32_t ReadInt(std::string_view key) {
    return ReadIntUnless(0, key);
}

void WriteInt(std::string_view key, int32_t value) {
    Preferences::SetInt(key, value);
}

int64_t ReadLong(std::string_view key) {
    return Text::Parse<int64_t>(ReadString(key)).value_or(0);
}

void WriteLong(std::string_view key, int64_t value) {
    WriteString(key, std::to_string(value));
}

bool ReadBoolean(std::string_view key) {
    return ReadIntUnless(-1, key) != 0;
}

void WriteBoolean(std::string_view key, bool value) {
    WriteInt(key, value ? 1 : 0);
}

std::string ReadString(std::string_view key) {
    const std::string value = Preferences::GetText(key);
    return value.empty() ? Preferences::GetText(ConversionKey(key)) : value;
}

void WriteString(std::string_view key, std::string_view value) {
    Preferences::SetText(key, value);
}

std::string ConversionKey(std::string_view key) {
    return Text::Replace(key, "qvr", GetConcealKeyword());
}

std::string DecodeBase64(std::string_view code, std::string_view codeType) {
    const std::optional<Bytes> bytes = Base64::Decode(code);
    return std::string(bytes && Text::EqualsIgnoreCase(codeType, k_Utf8) ? AsText(*bytes) : code);
}

} // namespace orrin::QVR::Brisle::Module::Base::LocalStorage
