#pragma once

#include <functional>

#include "core/app/SingletonObj.h"
#include "core/containers/HeapNonSequenceSet.h"
#include "core/loop/CoroutineHandle.h"
#include "core/timers/TimerHandle.h"

namespace orrin {

/// Runs repeating timers between `Create` and `Release`, which drops them all without a callback. Main thread only.
///
///     m_Countdown = TimerManager::Instance().AddTimer(1, 10, [this](TimerHandle timer) { Show(timer.LeftTimeLen());
///     });
///
/// A timer ticks at most once a frame, and time that is left over counts towards its next ticks. At the last tick the
/// completion callback runs before the tick callback. What either throws is logged.
class TimerManager : public SingletonObj<TimerManager> {
public:
    using TimerTickDelegate = std::function<void(TimerHandle)>;

    class TimerTick;

    /// Ticks every `interval` seconds of real time, `loopCount` times; for 0 or less, until it is disposed. Either
    /// callback may be empty.
    TimerHandle AddTimer(float interval, int32_t loopCount, TimerTickDelegate timerTickDelegate,
                         std::function<void()> onComplete = {});
    /// The same in scaled game time.
    TimerHandle AddTimerScaled(float interval, int32_t loopCount, TimerTickDelegate timerTick,
                               std::function<void()> onComplete = {});

private:
    static constexpr int32_t k_FirstCapacity = 200;

    void OnCreate() override;
    void OnRelease() override;

    TimerHandle Add(const std::shared_ptr<ITimer>& timer);
    void Retire(NonSequenceSetId id);
    Task Update();
    void UpdateTimers(float deltaTime, float unScaledDeltaTime);

    CoroutineHandle m_Coroutine;
    HeapNonSequenceSet<std::shared_ptr<ITimer>> m_TotalTimer{k_FirstCapacity};
};

} // namespace orrin
