/*
 * Queues calls by the frame they are due in and runs them from a listener on the completions step.
 */
#include "engine/base/app/DeferredCalls.h"

#include "engine/base/time/Clock.h"

namespace orrin::engine {

DeferredCalls::DeferredCalls() {
    m_Step = OnFrameStep(FrameStep::Completions).Add([calls = m_Calls] {
        // Stops at the first call not yet due, which keeps the order: in frame 10, one posted with
        // 5 extra frames is due in 16 and holds back a later one due in 11.
        while (!calls->empty() && calls->front().dueFrame <= Clock::frame().frameCount) {
            // Taken off the queue before it runs, since the call may post, clear or destroy the
            // owner.
            const std::function<void()> call = std::move(calls->front().function);
            calls->pop_front();
            RunGuarded(call);
        }
    });
}

DeferredCalls::~DeferredCalls() {
    Clear();
    OnFrameStep(FrameStep::Completions).Remove(m_Step);
}

void DeferredCalls::Post(std::function<void()> call, int extraFrames) {
    m_Calls->push_back({int64_t{Clock::frame().frameCount} + 1 + std::max(extraFrames, 0), std::move(call)});
}

} // namespace orrin::engine
