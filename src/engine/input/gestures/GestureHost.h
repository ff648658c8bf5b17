#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"

namespace orrin::engine {

class GestureRecognizer;

/// Feeds the fingers, and the mouse as one more, to the recognizers in the frame's input step. Main thread only.
class GestureHost : NonCopyable {
public:
    enum class CallId : uint64_t { None };

    static GestureHost& Instance();

    /// They are fed in the order added. Either may be called from a recognizer's listener.
    void Add(std::shared_ptr<GestureRecognizer> recognizer);
    void Remove(const std::shared_ptr<GestureRecognizer>& recognizer);

    /// Whether a recognizer that may not run beside this one is active.
    bool HasActiveRivalOf(const GestureRecognizer& recognizer) const;

    /// Runs in the first input step after that much real time, once the touches have been fed.
    CallId CallAfter(float seconds, std::function<void()> call);
    /// Does nothing for a call that has run.
    void Cancel(CallId id);

    float DistanceInUnits(float2 from, float2 to) const { return Distance(from, to) / pixelsPerUnit; }

    /// The screen's density, in pixels to the inch.
    float pixelsPerUnit = 160;

private:
    friend class Immortal<GestureHost>;

    struct DelayedCall {
        CallId id;
        double dueTime;
        std::function<void()> call;
    };

    GestureHost();

    void FeedRecognizers();
    template <class Visit>
    void ForEachRecognizer(Visit visit);
    void RunDueCalls();

    std::vector<std::shared_ptr<GestureRecognizer>> m_Recognizers;
    std::vector<std::shared_ptr<GestureRecognizer>> m_Walked;
    std::vector<DelayedCall> m_Calls;
    uint64_t m_CallCount = 0;
};

} // namespace orrin::engine
