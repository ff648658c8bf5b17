/*
 * Drives all gesture recognizers from one callback in the input step: touches first, then the
 * wheel, then the delayed calls that have come due. Listeners may add or remove recognizers and
 * calls while these loops run, so each loop is written to survive changes to its list.
 */
#include "engine/input/gestures/GestureHost.h"

#include "engine/base/app/FrameStep.h"
#include "engine/base/time/Clock.h"
#include "engine/input/gestures/GestureRecognizer.h"

namespace orrin::engine {

GestureHost& GestureHost::Instance() {
    static Immortal<GestureHost> host;
    return *host;
}

GestureHost::GestureHost() {
    // Using the input adds it to the step, and it has to come first.
    Input::pointers();
    OnFrameStep(FrameStep::Input).Add([this] {
        FeedRecognizers();
        RunDueCalls();
    });
}

void GestureHost::Add(std::shared_ptr<GestureRecognizer> recognizer) {
    // One that is already here moves to the end instead of being fed twice.
    Remove(recognizer);
    m_Recognizers.push_back(std::move(recognizer));
}

void GestureHost::Remove(const std::shared_ptr<GestureRecognizer>& recognizer) {
    std::erase(m_Recognizers, recognizer);
}

bool GestureHost::HasActiveRivalOf(const GestureRecognizer& recognizer) const {
    return std::ranges::any_of(m_Recognizers, [&](const auto& other) { return recognizer.IsBlockedBy(*other); });
}

template <class Visit>
void GestureHost::ForEachRecognizer(Visit visit) {
    // The copy keeps every recognizer alive while its own listener removes it. One removed during
    // the walk is skipped, and one added during it waits for the next walk, which may be the next
    // phase of the same frame.
    m_Walked = m_Recognizers;
    for (const std::shared_ptr<GestureRecognizer>& recognizer : m_Walked) {
        if (std::ranges::find(m_Recognizers, recognizer) != m_Recognizers.end()) {
            visit(*recognizer);
        }
    }
    m_Walked.clear();
}

void GestureHost::FeedRecognizers() {
    // Fingers lift before others land, so that two quick taps are not taken for two fingers.
    for (const TouchPhase phase : {TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled, TouchPhase::Began}) {
        ForEachRecognizer([phase](GestureRecognizer& recognizer) { recognizer.Feed(Input::pointers(), phase); });
    }
    if (const float notches = Input::wheel().y; notches != 0) {
        ForEachRecognizer(
            [notches](GestureRecognizer& recognizer) { recognizer.OnWheel(Input::mousePosition(), notches); });
    }
}

GestureHost::CallId GestureHost::CallAfter(float seconds, std::function<void()> call) {
    // Counted up first, so ids start at 1 and `None` is never given out.
    const auto id = static_cast<CallId>(++m_CallCount);
    m_Calls.push_back({id, Clock::realtime() + seconds, std::move(call)});
    return id;
}

void GestureHost::Cancel(CallId id) {
    std::erase_if(m_Calls, [id](const DelayedCall& call) { return call.id == id; });
}

void GestureHost::RunDueCalls() {
    // A call that one of these adds waits for the next frame.
    const auto isDue = [now = Clock::realtime(), newest = static_cast<CallId>(m_CallCount)](const DelayedCall& call) {
        return call.id <= newest && call.dueTime <= now;
    };
    // Searches from the start each time, because the call just run may have added or cancelled
    // others. Due calls therefore run in the order they were added, not by due time: of two added
    // for 1.2 and 1.0 seconds and found due together, the first still goes first.
    for (auto due = std::ranges::find_if(m_Calls, isDue); due != m_Calls.end();
         due = std::ranges::find_if(m_Calls, isDue)) {
        const std::function<void()> call = std::move(due->call);
        // Erased before it runs, so the call may freely change the list.
        m_Calls.erase(due);
        RunGuarded(call);
    }
}

} // namespace orrin::engine
