#include "analytics/services/LocalAttribution.h"

#include "engine/scene/types/Describe.h"

namespace orrin {

void LocalAttribution::SendEvent(std::string_view name, const Values& values) {
    if (losesEvents) {
        return;
    }
    auto arrive = [this, eventName = std::string(name), values] {
        record.Add("SendEvent", eventName, [&values](JsonWriter& writer) { Codec<Values>::Write(values, writer); });
    };
    if (delayFrames > 0) {
        m_Events.Post(std::move(arrive), delayFrames);
    } else {
        arrive();
    }
}

} // namespace orrin
