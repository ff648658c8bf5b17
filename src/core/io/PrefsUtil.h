#pragma once

#include "engine/base/files/Preferences.h"

/// The game's door to the engine's `Preferences`, which decides when they are written. Main thread only.
namespace orrin::PrefsUtil {

inline void SetPrefsFloat(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
}

inline float GetPrefsFloat(std::string_view key, float defaultValue = 0) {
    return Preferences::GetFloat(key, defaultValue);
}

inline void SetPrefsInt(std::string_view key, int32_t value) {
    Preferences::SetInt(key, value);
}

inline int32_t GetPrefsInt(std::string_view key, int32_t defaultValue = 0) {
    return Preferences::GetInt(key, defaultValue);
}

inline void SetPrefsString(std::string_view key, std::string_view value) {
    Preferences::SetText(key, value);
}

inline std::string GetPrefsString(std::string_view key, std::string_view defaultValue = {}) {
    return Preferences::GetText(key, defaultValue);
}

inline bool HasPrefsKey(std::string_view key) {
    return Preferences::Has(key);
}

inline void DeletePrefsKey(std::string_view key) {
    Preferences::Delete(key);
}

} // namespace orrin::PrefsUtil
