#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Prelude.h"

namespace orrin {

/// The bank map, "SoundbanksInfo.xml": which bank has which event.
class SoundBanksInfo {
public:
    static constexpr const char* k_FileName = "SoundbanksInfo.xml";

    struct Event {
        std::string name;
        /// The bank's path, which its events share.
        std::shared_ptr<const std::string> bank;
        std::vector<std::string> streamedFiles;
    };

    /// Throws for bad XML, one beyond the limits of "engine/io/InputLimits.h", a missing attribute or an event that is
    /// listed twice.
    explicit SoundBanksInfo(std::string_view xml);

    /// Throws `KeyError` for a name that it has already.
    void AddEvent(std::string eventName, std::string bankPath);
    /// Does nothing for an unknown event.
    void AddStreamedFile(std::string_view eventName, std::string wemFile);

    /// What follows the last backslash of its bank's path.
    std::optional<std::string_view> GetBankNameWithEventName(std::string_view eventName) const;
    bool ContainsEvent(std::string_view eventName) const { return _eventsMap.contains(eventName); }

    std::span<const std::string> GetStreamedFiles(std::string_view eventName) const;
    bool CheckIsStreamedFile(std::string_view eventName) const { return !GetStreamedFiles(eventName).empty(); }
    /// In the order of the events, with repeats.
    std::vector<std::string> GetAllStreamedFiles() const;

private:
    void AddEvent(std::string eventName, std::shared_ptr<const std::string> bankPath);

    std::vector<Event> m_Events;
    /// Places in `m_Events`.
    std::map<std::string, size_t, std::less<>> _eventsMap;
};

} // namespace orrin
