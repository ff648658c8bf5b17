#include "engine/anim/Tween.h"

#include <optional>
#include <vector>

#include "engine/base/app/FrameStep.h"
#include "engine/base/time/Clock.h"
#include "engine/math/Curve.h"
#include "engine/math/Scalar.h"

namespace orrin::engine {

class Tween::State {
public:
    using List = std::vector<std::shared_ptr<State>>;

    /// The tweens that are not part of a sequence. Only `AdvanceAll` takes any out.
    static List& running() {
        static Immortal<List> list([] {
            OnFrameStep(FrameStep::Tweens).Add(AdvanceAll);
            return List();
        }());
        return *list;
    }

    bool isAlive() const { return !isKilled && (target || target.instanceId() == 0); }

    void Restart() {
        m_Elapsed = 0;
        ++m_Run;
        Rewind();
    }

    void Complete() { Play(k_Infinity); }

    std::function<void(float)> step;
    std::function<void()> onComplete;
    List parts;
    std::optional<Curve> curve;
    Ref<Object> target;
    Ease ease = Ease::Default;
    float delay = 0;
    float duration = 0;
    bool isKilled = false;

private:
    static void AdvanceAll() {
        List& list = running();
        // Those that callbacks add wait for the next frame.
        for (size_t i = 0, count = list.size(); i < count; ++i) {
            State& tween = *list[i];
            tween.m_Elapsed += Clock::frame().deltaTime;
            tween.Play(tween.m_Elapsed);
        }
        // What a callback captured may start tweens as it dies, so it dies after the list is in order.
        static Immortal<List> ended;
        for (std::shared_ptr<State>& tween : list) {
            if (!tween->isAlive()) {
                ended->push_back(std::move(tween));
            }
        }
        std::erase(list, nullptr);
        ended->clear();
    }

    void Play(float time) {
        if (!RunGuarded([&] { Seek(time, *this); }) || m_IsAtEnd) {
            isKilled = true;
        }
    }

    void Rewind() {
        m_HasTakenLastStep = false;
        m_IsAtEnd = false;
        for (const std::shared_ptr<State>& part : parts) {
            part->Rewind();
        }
    }

    /// Brings the tween to `time`, which counts from the beginning of its delay.
    void Seek(float time, const State& root) {
        const auto isCalledOff = [&, run = root.m_Run] { return !isAlive() || !root.isAlive() || root.m_Run != run; };
        if (m_IsAtEnd || isCalledOff()) {
            return;
        }
        time -= delay;
        if (time < 0 && !m_HasMoved) {
            return;
        }
        // A tween that has been restarted goes back to its start value, once, while it waits out its delay.
        m_HasMoved = time >= 0;
        const bool ends = time >= duration - k_EndTolerance;
        if (!std::exchange(m_HasTakenLastStep, ends) && step) {
            step(EasedShare(ends ? 1 : Clamp01(time / duration)));
        }
        SeekParts(ends ? k_Infinity : time, root, isCalledOff);
        if (ends && !isCalledOff() && !std::exchange(m_IsAtEnd, true) && onComplete) {
            // A copy, since the callback may replace itself.
            RunGuarded(std::function(onComplete));
        }
    }

    /// The parts that wait go first, so that their start values do not cover what a running one writes.
    template <class IsCalledOff>
    void SeekParts(float time, const State& root, IsCalledOff isCalledOff) {
        for (size_t i = parts.size(); i-- > 0 && !isCalledOff();) {
            if (time < parts[i]->delay) {
                parts[i]->Seek(time, root);
            }
        }
        for (size_t i = 0; i < parts.size() && !isCalledOff(); ++i) {
            parts[i]->Seek(time, root);
        }
    }

    float EasedShare(float t) const {
        return curve && !curve->keys.empty() ? curve->Evaluate(t * curve->keys.back().time) : Evaluate(ease, t);
    }

    /// Summed frame times fall short of a round duration by a rounding error, which must not cost a frame.
    static constexpr float k_EndTolerance = 1e-5f;

    float m_Elapsed = 0;
    uint32_t m_Run = 0;
    bool m_HasMoved = false;
    bool m_HasTakenLastStep = false;
    bool m_IsAtEnd = false;
};

template <class Action>
Tween Tween::With(Action action) const {
    // The action may overwrite or free this handle.
    const std::shared_ptr<State> state = m_State.lock();
    if (state && state->isAlive()) {
        action(*state);
    }
    return Tween(state);
}

Tween Tween::Start(float duration, std::function<void(float share)> step) {
    const auto state = std::make_shared<State>();
    state->duration = Max(duration, 0.0f);
    state->step = std::move(step);
    State::running().push_back(state);
    return Tween(state);
}

Tween Tween::Sequence() {
    return Start(0, nullptr);
}

Tween::operator bool() const {
    const std::shared_ptr<State> state = m_State.lock();
    return state && state->isAlive();
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](State& state) {
        state.ease = ease;
        state.curve.reset();
    });
}

Tween Tween::SetEase(const Curve& curve) const {
    return With([&](State& state) { state.curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](State& state) { state.delay = Max(seconds, 0.0f); });
}

Tween Tween::SetTarget(Ref<Object> target) const {
    return With([&](State& state) { state.target = target; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](State& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Insert(float time, Tween part) const {
    return With([&](State& sequence) {
        part.With([&](State& original) {
            if (&original == &sequence) {
                throw InvalidOperationError("A sequence cannot be a part of itself.");
            }
            const auto inserted = std::make_shared<State>(original);
            original.isKilled = true;
            inserted->delay += Max(time, 0.0f);
            sequence.duration = Max(sequence.duration, inserted->delay + inserted->duration);
            sequence.parts.push_back(inserted);
        });
    });
}

float Tween::duration() const {
    float seconds = 0;
    With([&](const State& state) { seconds = state.duration; });
    return seconds;
}

void Tween::Restart() const {
    With([](State& state) { state.Restart(); });
}

void Tween::Complete() const {
    With([](State& state) { state.Complete(); });
}

void Tween::Kill(bool complete) const {
    With([&](State& state) {
        if (complete) {
            state.Complete();
        }
        state.isKilled = true;
    });
}

void Tween::KillAll() {
    for (const std::shared_ptr<State>& state : State::running()) {
        state->isKilled = true;
    }
}

} // namespace orrin::engine
