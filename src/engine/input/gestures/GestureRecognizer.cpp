/*
 * Records the touches of one phase at a time and passes them to the subclass as a single
 * notification, which answers by computing the focus and setting states. `SetState` is where
 * rivals are checked, the delta is taken and listeners are told. Touches stay recorded even when
 * the gesture is over, but they are out of sight until another finger lands.
 */
#include "engine/input/gestures/GestureRecognizer.h"

#include "engine/input/gestures/GestureHost.h"

namespace orrin::engine {

void GestureRecognizer::AllowSimultaneousExecution(GestureRecognizer& other) {
    // Both sides are entered, since each checks only its own list, and weakly, so that neither
    // keeps the other alive.
    m_Companions.push_back(other.weak_from_this());
    other.m_Companions.push_back(weak_from_this());
}

bool GestureRecognizer::IsBlockedBy(const GestureRecognizer& other) const {
    return &other != this && other.isActive() &&
           std::ranges::none_of(m_Companions, [&](const auto& companion) { return companion.lock().get() == &other; });
}

std::span<const GestureRecognizer::TrackedTouch> GestureRecognizer::trackedTouches() const {
    return std::span(m_Touches).first(m_IsTracking ? m_Touches.size() : 0);
}

bool GestureRecognizer::isTouchCountInRange() const {
    const size_t count = trackedTouches().size();
    return count >= m_MinTouches && count <= m_MaxTouches;
}

bool GestureRecognizer::CalculateFocus() {
    const std::span<const TrackedTouch> touches = trackedTouches();
    if (touches.empty()) {
        return false;
    }
    float2 sum{};
    for (const TrackedTouch& touch : touches) {
        sum += touch.position;
    }
    m_Focus = sum / static_cast<float>(touches.size());
    // A finger that lands shifts the mean at once: from (0, 0) to (5, 10) if the second is at (10,
    // 20). Restarting the focus there keeps that jump out of the delta.
    const bool isFresh = std::exchange(m_IsFocusFresh, false);
    if (isFresh) {
        StartFocusAt(m_Focus);
    }
    return isFresh;
}

void GestureRecognizer::StartFocusAt(float2 position) {
    m_Focus = m_StartFocus = m_AnnouncedFocus = position;
}

bool GestureRecognizer::AreTouchesWithin(float units) const {
    // True as well when no touch is tracked. At 160 pixels to the unit, a finger 40 pixels from
    // its landing has moved 0.25 units.
    return std::ranges::all_of(trackedTouches(), [units](const TrackedTouch& touch) {
        return GestureHost::Instance().DistanceInUnits(touch.startPosition, touch.position) <= units;
    });
}

bool GestureRecognizer::SetState(GestureState state) {
    const bool isRefused = state == GestureState::Began && GestureHost::Instance().HasActiveRivalOf(*this);
    m_State = isRefused ? GestureState::Failed : state;
    // With 100 announced last and the focus now at 130, the delta is 30, and the next one counts
    // from 130.
    m_Delta = m_Focus - std::exchange(m_AnnouncedFocus, m_Focus);
    onStateUpdated.EmitGuarded();
    OnStateChanged();
    // Listeners have seen the final state by now; the return to `Possible` is not announced.
    // Fingers still down are ignored until a new one lands.
    if (m_State == GestureState::Ended || m_State == GestureState::Failed) {
        m_State = GestureState::Possible;
        m_IsTracking = false;
    }
    return !isRefused;
}

void GestureRecognizer::Feed(std::span<const Touch> touches, TouchPhase phase) {
    bool isAffected = false;
    for (const Touch& touch : touches) {
        // `Record` must run for every touch of the phase before `Notify`, so that two fingers
        // moving in one frame give one notification with both positions new.
        isAffected |= touch.phase == phase && Record(touch);
    }
    if (!isAffected) {
        return;
    }
    Notify(phase);
    // Only now, so that the subclass could still see the touches that ended.
    for (const Touch& touch : touches) {
        if (touch.phase == phase && touch.isOver()) {
            std::erase_if(m_Touches, [&](const TrackedTouch& known) { return known.id == touch.id; });
        }
    }
}

// False for a touch that begins twice, and for one whose beginning this recognizer has not seen.
bool GestureRecognizer::Record(const Touch& touch) {
    const auto known = std::ranges::find(m_Touches, touch.id, &TrackedTouch::id);
    const bool isNew = known == m_Touches.end();
    // A new touch must be beginning and a known one must not be.
    if (isNew != (touch.phase == TouchPhase::Began)) {
        return false;
    }
    if (isNew) {
        m_Touches.push_back({touch.id, touch.position, touch.position});
    } else {
        known->position = touch.position;
    }
    return true;
}

void GestureRecognizer::Notify(TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        m_IsTracking = true;
        m_IsFocusFresh = true;
    }
    if (!m_IsTracking) {
        return;
    }
    // Counts every finger that is down. With a maximum of 1, a second finger fails the gesture,
    // and so does any later landing while the first stays down.
    if (phase == TouchPhase::Cancelled || m_Touches.size() > m_MaxTouches) {
        SetState(GestureState::Failed);
    } else if (phase == TouchPhase::Began) {
        OnTouchesBegan();
    } else if (phase == TouchPhase::Moved) {
        OnTouchesMoved();
    } else {
        OnTouchesEnded();
    }
}

} // namespace orrin::engine
