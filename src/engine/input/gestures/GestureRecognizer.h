#pragma once

#include <memory>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/input/Input.h"

namespace orrin::engine {

/// After `Ended` or `Failed` a recognizer is `Possible` again.
enum class GestureState { Possible, Began, Executing, Ended, Failed };

/// Turns touches into the states of one gesture. Make it with `std::make_shared` and add it to `GestureHost`.
///
/// It tracks the fingers that are down from one's landing until the gesture ends or fails; one finger too many, or a
/// cancelled one, fails it. Positions are screen pixels, and a unit is an inch.
class GestureRecognizer : NonCopyable, public std::enable_shared_from_this<GestureRecognizer> {
public:
    virtual ~GestureRecognizer() = default;

    GestureState state() const { return m_State; }
    bool isActive() const { return m_State == GestureState::Began || m_State == GestureState::Executing; }

    /// The mean of the tracked touches.
    float2 focus() const { return m_Focus; }
    float2 startFocus() const { return m_StartFocus; }
    /// How far the focus has moved since the previous state was announced.
    float2 delta() const { return m_Delta; }

    /// Otherwise neither can begin while the other is active.
    void AllowSimultaneousExecution(GestureRecognizer& other);

    /// Raised whenever a state is entered, the current one too. What a listener throws goes to the console.
    Signal<> onStateUpdated;

protected:
    struct TrackedTouch {
        int id;
        float2 position;
        float2 startPosition;
    };

    GestureRecognizer(size_t minTouches, size_t maxTouches) : m_MinTouches(minTouches), m_MaxTouches(maxTouches) {}

    /// With the touches that have just ended still among them.
    std::span<const TrackedTouch> trackedTouches() const;
    bool isTouchCountInRange() const;

    /// True for a fresh focus, the first since a touch began, which becomes the start focus.
    bool CalculateFocus();
    /// For a gesture without touches.
    void StartFocusAt(float2 position);

    /// Whether every tracked touch is this near to where it landed.
    bool AreTouchesWithin(float units) const;

    /// Fails instead of beginning while a rival is active, and then answers false.
    bool SetState(GestureState state);

private:
    friend class GestureHost;

    virtual void OnTouchesBegan() = 0;
    virtual void OnTouchesMoved() = 0;
    virtual void OnTouchesEnded() = 0;
    virtual void OnWheel(float2 /*position*/, float /*notches*/) {}
    /// Follows `onStateUpdated`.
    virtual void OnStateChanged() {}

    /// Takes the touches that are in this phase.
    void Feed(std::span<const Touch> touches, TouchPhase phase);
    bool Record(const Touch& touch);
    void Notify(TouchPhase phase);
    bool IsBlockedBy(const GestureRecognizer& other) const;

    size_t m_MinTouches;
    size_t m_MaxTouches;
    GestureState m_State = GestureState::Possible;
    /// Those that have begun and not ended, tracked or not.
    std::vector<TrackedTouch> m_Touches;
    bool m_IsTracking = false;
    bool m_IsFocusFresh = true;
    float2 m_Focus{};
    float2 m_StartFocus{};
    float2 m_AnnouncedFocus{};
    float2 m_Delta{};
    std::vector<std::weak_ptr<GestureRecognizer>> m_Companions;
};

} // namespace orrin::engine
