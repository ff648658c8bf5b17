/*
 * Reads the bank map from XML and answers which bank holds an event and which files it streams.
 * The events lie in a vector in the order of the document, and a map from name to index finds
 * them. The constructor fills both through `AddEvent`, which must come before `AddStreamedFile`
 * for the same name.
 */
#include "fx/audio/SoundBanksInfo.h"

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/io/InputLimits.h"
#include "engine/io/Xml.h"

namespace orrin {
namespace {

/// The `inner` elements under the first `outer` one.
std::vector<XmlElement> ElementsAt(XmlElement parent, const char* outer, const char* inner) {
    const std::optional<XmlElement> list = parent.FirstChild(outer);
    return list ? list->Children(inner) : std::vector<XmlElement>();
}

} // namespace

SoundBanksInfo::SoundBanksInfo(std::string_view xml) {
    const XmlDocument document(xml, k_FileName);
    for (const XmlElement bank : document.top().Descendants("SoundBank")) {
        const std::optional<XmlElement> pathElement = bank.FirstChild("Path");
        const std::string_view path = pathElement ? pathElement->innerText() : "";
        const std::vector<XmlElement> events = ElementsAt(bank, "IncludedEvents", "Event");
        // A bank without a path or events is skipped, as no event could lead to it.
        if (path.empty() || events.empty()) {
            continue;
        }
        if (path.size() > k_MaxBankPathBytes) {
            throw FormatError(fmt::format("{}: a bank's path is longer than the {} bytes that it may have", k_FileName,
                                          k_MaxBankPathBytes));
        }
        // One string serves all events of the bank, which saves a copy of the path for each.
        const auto shared = std::make_shared<const std::string>(path);
        for (const XmlElement event : events) {
            const std::string name = event.GetAttribute("Name");
            AddEvent(name, shared);
            for (const XmlElement file : ElementsAt(event, "ReferencedStreamedFiles", "File")) {
                // An "Id" of 123 becomes "123.wem".
                AddStreamedFile(name, file.GetAttribute("Id") + ".wem");
            }
        }
    }
}

void SoundBanksInfo::AddEvent(std::string eventName, std::string bankPath) {
    AddEvent(std::move(eventName), std::make_shared<const std::string>(std::move(bankPath)));
}

void SoundBanksInfo::AddEvent(std::string eventName, std::shared_ptr<const std::string> bankPath) {
    // The current size is the index that the `push_back` below will fill, so the two steps must
    // stay together. The name is copied here, which leaves it free to be moved there.
    if (!_eventsMap.try_emplace(eventName, m_Events.size()).second) {
        throw KeyError("The event " + eventName + " is listed twice.");
    }
    m_Events.push_back({std::move(eventName), std::move(bankPath)});
}

void SoundBanksInfo::AddStreamedFile(std::string_view eventName, std::string wemFile) {
    if (const auto event = _eventsMap.find(eventName); event != _eventsMap.end()) {
        m_Events[event->second].streamedFiles.push_back(std::move(wemFile));
    }
}

std::optional<std::string_view> SoundBanksInfo::GetBankNameWithEventName(std::string_view eventName) const {
    const auto event = _eventsMap.find(eventName);
    const std::string_view path = event == _eventsMap.end() ? std::string_view() : *m_Events[event->second].bank;
    // "SFX\Hero.bnk" gives "Hero.bnk". Without a backslash `rfind` answers `npos`, and adding 1
    // wraps to 0, so the whole path is kept. The view points into the stored path and must not
    // outlive it.
    return path.empty() ? std::nullopt : std::optional(path.substr(path.rfind('\\') + 1));
}

// The span looks into the event's own list, so adding a streamed file to that event may invalidate
// it.
std::span<const std::string> SoundBanksInfo::GetStreamedFiles(std::string_view eventName) const {
    const auto event = _eventsMap.find(eventName);
    return event == _eventsMap.end() ? std::span<const std::string>() : m_Events[event->second].streamedFiles;
}

std::vector<std::string> SoundBanksInfo::GetAllStreamedFiles() const {
    std::vector<std::string> files;
    for (const Event& event : m_Events) {
        files.insert(files.end(), event.streamedFiles.begin(), event.streamedFiles.end());
    }
    return files;
}

} // namespace orrin
