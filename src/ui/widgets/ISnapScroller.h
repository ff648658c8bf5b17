#pragma once

#include "engine/input/events/EventHandlers.h"

namespace orrin {

/// A scroller of the game's own. The buttons below it pass their drags on to it.
class ISnapScroller : public DragHandler {
protected:
    ~ISnapScroller() = default;
};

} // namespace orrin
