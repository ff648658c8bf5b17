#include "analytics/vendors/EventTracker.h"

#include <algorithm>

namespace orrin::QVR::Brisle::Module::Base {

std::string_view EventTracker::MapPlatformKey(std::string_view key) const {
    const auto mapping = std::ranges::find(mapParamsName, key, [](const auto& pair) { return pair.first; });
    return mapping == mapParamsName.end() ? key : mapping->second;
}

bool EventTracker::Discards(std::string_view key) const {
    return std::ranges::count(discardParamsName, key) > 0;
}

std::optional<std::string> EventTracker::NameOf(const EventParams& customParams, const UniformLogger& log,
                                                std::string_view vendor) const {
    if (nameParam.empty()) {
        return std::string(eventName);
    }
    const auto name = customParams.find(std::string(nameParam));
    if (name != customParams.end() && !std::holds_alternative<std::monostate>(name->second)) {
        return ToText(name->second);
    }
    if (nameParam == k_RetentionNameParam) {
        log.Error("DayNRetentionEventTracker: DAY_N_RETENTION param is null");
    } else {
        log.Info("{}-Vendor-Impl track send second event:platform above is null", vendor);
    }
    return std::nullopt;
}

void EventTracker::PrintCustomParams(const EventParams& customParams, const UniformLogger& log,
                                     std::string_view prefix) const {
    for (const auto& [key, serviceKey] : mapParamsName) {
        const bool isThere = customParams.count(std::string(key)) > 0;
        log.Info("{}{}{}{}", prefix, eventName, isThere ? " contains key " : " does not contains key ", serviceKey);
    }
}

} // namespace orrin::QVR::Brisle::Module::Base
