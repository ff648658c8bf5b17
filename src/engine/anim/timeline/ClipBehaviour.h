#pragma once

#include "engine/scene/Ref.h"

namespace orrin::engine {

class Component;

/// One frame inside a clip. Times are in seconds.
struct ClipFrame {
    /// What the director binds the clip's track to; may be empty.
    Ref<Component> bound;
    /// Since the clip's start.
    double time = 0;
    double duration = 0;
    float deltaTime = 0;
};

/// What one clip does during one run of a director; its state lasts as long as the run. Inside a hook the director's
/// time is already the new one. A hook may play, pause, stop or destroy the director; what it throws goes to the
/// console.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    virtual void OnGraphStart() {}
    /// The clip was entered, or the director resumed inside it.
    virtual void OnPlay() {}
    /// Every frame from the clip's start to its end, both included.
    virtual void OnProcess(const ClipFrame& /*frame*/) {}
    /// The clip was left, or the director paused or ended inside it. A clip that the run's first frame lies outside of
    /// gets this once, before any clip plays.
    virtual void OnPause() {}
};

} // namespace orrin::engine
