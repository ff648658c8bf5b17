#pragma once

#include "engine/base/files/Preferences.h"
#include "engine/base/strings/Text.h"

namespace orrin {

/// Typed access to the preferences. What is absent reads as 0, false or empty.
class LocalStorage {
public:
    static int32_t ReadInt(std::string_view key) { return Preferences::GetInt(key); }
    static void WriteInt(std::string_view key, int32_t value) { Preferences::SetInt(key, value); }

    /// A text that is no number reads as 0.
    static int64_t ReadLong(std::string_view key) { return Text::Parse<int64_t>(ReadString(key)).value_or(0); }
    static void WriteLong(std::string_view key, int64_t value) { WriteString(key, std::to_string(value)); }

    static bool ReadBoolean(std::string_view key) { return ReadInt(key) != 0; }
    static void WriteBoolean(std::string_view key, bool value) { WriteInt(key, value ? 1 : 0); }

    static std::string ReadString(std::string_view key) { return Preferences::GetText(key); }
    static void WriteString(std::string_view key, std::string_view value) { Preferences::SetText(key, value); }

    /// Every preference, not only those written here.
    static void DeleteAll() { Preferences::DeleteAll(); }
};

} // namespace orrin
