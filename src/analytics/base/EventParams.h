#pragma once

#include <string>
#include <variant>

#include <tsl/ordered_map.h>

#include "engine/base/Prelude.h"

/// The analytics-event layer: it hands each of the game's events to every attached vendor. Main thread only.
namespace orrin::QVR::Brisle::Module::Base {

using EventValue = std::variant<std::monostate, std::string, int32_t, int64_t, double>;
using EventParams = tsl::ordered_map<std::string, EventValue>;

/// Empty for an absent value.
std::string ToText(const EventValue& value);

namespace StandardEventName {
inline constexpr const char* PlatformVersionAbove = "PLATFORM_VERSION_AND_ABOVE";
bool IsStandardEvent(std::string_view name);
} // namespace StandardEventName

namespace SecondEventName {
bool IsSecondEvent(std::string_view name);
} // namespace SecondEventName

namespace MarketResearchEventName {
bool IsMarketResearchEvent(std::string_view name);
} // namespace MarketResearchEventName

} // namespace orrin::QVR::Brisle::Module::Base
