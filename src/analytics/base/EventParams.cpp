#include "analytics/base/EventParams.h"

#include <algorithm>

#include <fmt/format.h>

namespace orrin::QVR::Brisle::Module::Base {
namespace {

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

std::string ToText(const EventValue& value) {
    const auto toText = []<class T>(const T& held) {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return std::string();
        } else {
            return fmt::to_string(held);
        }
    };
    return std::visit(toText, value);
}

bool StandardEventName::IsStandardEvent(std::string_view name) {
    return IsOneOf(name, {"SIGN_UP", "APP_LAUNCH", "DAY2_RETENTION", PlatformVersionAbove});
}

bool SecondEventName::IsSecondEvent(std::string_view name) {
    return IsOneOf(name, {"qvr_tutorial_begin", "qvr_tutorial_complete", "qvr_join_group", "qvr_spend_virtual_currency",
                          "qvr_earn_virtual_currency", "qvr_level_up", "qvr_unlock_achievement", "qvr_purchase",
                          "qvr_complete_registration", "qvr_ad_click", "qvr_ad_impression"});
}

bool MarketResearchEventName::IsMarketResearchEvent(std::string_view name) {
    return IsOneOf(name, {"Market_Research_Sign_Up", "Game_Start", "Story", "Story_Skip", "Tutorial", "Tutorial_Skip",
                          "Battle_Start", "Battle_Win", "Battle_Lose", "Battle_Exit", "PVP_Start", "PVP_Win",
                          "PVP_Lose", "PVP_Exit"});
}

} // namespace orrin::QVR::Brisle::Module::Base
