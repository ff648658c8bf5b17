#pragma once

#include <map>
#include <optional>
#include <vector>

#include "analytics/base/EventParams.h"
#include "analytics/base/UniformLogger.h"

namespace orrin::QVR::Brisle::Module::Base {

/// How one of the layer's events is put into a service's own words. A vendor has a table of these.
struct EventTracker {
    /// Such a tracker keeps an event from the service.
    bool sendsNothing() const { return eventName.empty() && nameParam.empty(); }

    /// The service's key for one of ours.
    std::string_view MapPlatformKey(std::string_view key) const;
    bool Discards(std::string_view key) const;

    /// The service's name for this occurrence; none, and a log line that `vendor` begins, when `nameParam` is missing.
    std::optional<std::string> NameOf(const EventParams& customParams, const UniformLogger& log,
                                      std::string_view vendor) const;

    /// Logs whether the event has each of the mapped keys.
    void PrintCustomParams(const EventParams& customParams, const UniformLogger& log, std::string_view prefix) const;

    /// Empty when the event is not sent, or takes its name from `nameParam`.
    std::string_view eventName;
    std::vector<std::pair<std::string_view, std::string_view>> mapParamsName;
    std::vector<std::string_view> discardParamsName;
    std::string_view nameParam;
    /// Changes the parameters before anything else; may be null.
    void (*prepare)(EventParams& customParams) = nullptr;
    /// The debug line of a tracker that has its own, in place of the vendor's usual one.
    std::string_view note;
};

/// By the layer's name of the event.
using EventTrackerTable = std::map<std::string_view, EventTracker>;

/// The parameters that hold the real name of the two events that have many.
inline constexpr std::string_view k_RetentionNameParam = "dayn_retention";
inline constexpr std::string_view k_PlatformNameParam = "platform";

/// The events of the game's own progress that both services have in their tables.
inline constexpr std::string_view k_GameEvents[] = {"Game_Start",   "Story",      "Story_Skip",  "Tutorial_Skip",
                                                    "Battle_Start", "Battle_Win", "Battle_Lose", "Battle_Exit",
                                                    "PVP_Start",    "PVP_Win",    "PVP_Lose",    "PVP_Exit"};

} // namespace orrin::QVR::Brisle::Module::Base
