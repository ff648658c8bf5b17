#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/scene/Ref.h"

namespace orrin::engine {

struct Curve;

/// A weak handle to a running tween or sequence. "Tweens.h" has the usual ways to start one:
///
///     m_Fade = Tweens::Alpha(group, 0, 0.3f).SetEase(Ease::InSine).OnComplete([this] { Close(); });
///     m_Fade.Kill();
///
/// Tweens run on scaled time, in the order they were made. Nothing steps or completes inside the call that makes one.
/// Dropping the handle does not stop it; once it has ended, the handle tests false and does nothing. Any callback may
/// make, complete, restart or kill any tween. What a step throws is reported and kills its tween. Main thread only.
class Tween {
public:
    Tween() = default;

    /// Calls `step` each frame with the eased share of the way, and last with the ease's end: exactly 1, unless a curve
    /// ends elsewhere.
    static Tween Start(float duration, std::function<void(float share)> step);
    /// An empty sequence, to be filled with `Insert`.
    static Tween Sequence();

    explicit operator bool() const;

    Tween SetEase(Ease ease) const;
    /// The curve, from time 0 to its last key, is stretched over the duration.
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// The tween dies silently with this object.
    Tween SetTarget(Ref<Object> target) const;
    /// Replaces the callback; null removes it.
    Tween OnComplete(std::function<void()> callback) const;

    /// Hands `part` over to this sequence, to begin `time` seconds, and its own delay, into it. Finish setting the part
    /// up first: its handle goes stale.
    Tween Insert(float time, Tween part) const;

    /// Without the delay. A sequence lasts until the latest end of its parts.
    float duration() const;

    /// Begins again with the next step, from the same start values and with all delays. Called from its own completion
    /// callback, it keeps the tween alive.
    void Restart() const;
    /// Jumps to the end and calls the completion callback.
    void Complete() const;
    /// Ends it for good, even if the completion callback restarts it.
    void Kill(bool complete = false) const;

    /// Without completing them.
    static void KillAll();

private:
    class State;

    explicit Tween(const std::shared_ptr<State>& state) : m_State(state) {}

    /// Calls `action(State&)` if the tween is alive, keeping it in memory meanwhile.
    template <class Action>
    Tween With(Action action) const;

    std::weak_ptr<State> m_State;
};

} // namespace orrin::engine
