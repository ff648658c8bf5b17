#pragma once

#include "engine/base/Prelude.h"

namespace orrin {

class EventContextBase;

/// A receiver of events. Its destructor unsubscribes it from all of them, even in the middle of a dispatch.
class IEventSink {
public:
    virtual ~IEventSink();

    /// Answers whether it stays subscribed to this id. `context` may be null.
    virtual bool OnEvent(uint32_t nEventID, EventContextBase* context) = 0;
};

} // namespace orrin
