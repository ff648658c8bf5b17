#pragma once

#include <deque>
#include <functional>

#include "engine/base/app/FrameStep.h"

namespace orrin::engine {

/// Calls that are made in the completions step of a later frame, in the order they were posted. Those that are left
/// when it is destroyed are dropped. Main thread only.
class DeferredCalls : NonCopyable {
public:
    DeferredCalls();
    ~DeferredCalls();

    /// In the next frame, or `extraFrames` after that; never before one that was posted earlier.
    void Post(std::function<void()> call, int extraFrames = 0);
    void Clear() { m_Calls->clear(); }

private:
    struct Call {
        int64_t dueFrame;
        std::function<void()> function;
    };

    /// Shared with the frame step, since a call may destroy this object.
    const std::shared_ptr<std::deque<Call>> m_Calls = std::make_shared<std::deque<Call>>();
    SignalToken m_Step;
};

} // namespace orrin::engine
