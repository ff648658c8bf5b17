#pragma once

#include "core/events/EventContext.h"

namespace orrin {

/// The context for the module's own network events on the bus.
class NetEventArg final : public EventContextBaseOf<NetEventArg> {
public:
    void OnCreate() override { messageID = errorCode = 0; }

    uint32_t messageID = 0;
    uint32_t errorCode = 0;
};

} // namespace orrin
