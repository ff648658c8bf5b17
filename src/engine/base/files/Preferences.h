#pragma once

#include <string>
#include <string_view>

#include "engine/base/Prelude.h"

/// Small values that last across launches, in "Preferences.json" in the persistent folder. A key holds one value of one
/// type; asked for as another type, it counts as missing. Changes are written at the end of the frame, at pause and at
/// quit. Main thread only.
namespace orrin::engine::Preferences {

int32_t GetInt(std::string_view key, int32_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

} // namespace orrin::engine::Preferences
