/*
 * Gathers frame time until an interval is full, then runs the callbacks. These may release the
 * very timer that is calling them, so the version is compared after each call before its state is
 * touched again.
 */
#include "core/timers/TimerTick.h"

#include "core/containers/ObjectPool.h"
#include "core/logging/LOG.h"

namespace orrin {

using TimerTick = TimerManager::TimerTick;

std::shared_ptr<TimerTick> TimerTick::Create(float interval, int32_t loopCount, TimerTickDelegate updateAction,
                                             bool unScaleTime, std::function<void()> onComplete) {
    std::shared_ptr<TimerTick> timer = ObjectPool<TimerTick>::Get();
    timer->SetVersion(++m_InstanceVersion);
    timer->m_TimerTick = std::move(updateAction);
    timer->m_LoopCount = loopCount;
    timer->m_Interval = interval;
    timer->m_Running = true;
    timer->m_UnscaleTime = unScaleTime;
    timer->m_OnComplete = std::move(onComplete);
    return timer;
}

void TimerTick::Release() {
    *this = TimerTick();
    // The reset above put the version back to 0, which makes old handles stale, and dropped the
    // callbacks with all they captured.
    ObjectPool<TimerTick>::Recycle(*this);
}

bool TimerTick::Update(float deltaTime, float unScaledDeltaTime) {
    if (m_Running && !m_IsComplete) {
        m_CurTime += m_UnscaleTime ? unScaledDeltaTime : deltaTime;
        if (m_CurTime >= m_Interval) {
            // Only one interval is taken off: with interval 1, a frame of 2.5 ticks once and
            // leaves 1.5, so the next frame ticks again.
            m_CurTime -= m_Interval;
            Tick();
        }
    }
    return !m_IsComplete;
}

void TimerTick::Tick() {
    ++m_TickCount;
    if (m_LoopCount > 0 && m_TickCount >= m_LoopCount) {
        // Set before the callbacks, so that a handle read inside them already reports completion.
        m_Running = false;
        m_IsComplete = true;
        if (!Call(m_OnComplete)) {
            return;
        }
    }
    Call(m_TimerTick, TimerHandle(shared_from_this()));
}

template <class Callback, class... Args>
bool TimerTick::Call(Callback& stored, Args... args) {
    if (!stored) {
        return true;
    }
    // The callback may release the manager, and with it this timer, and even be handed it again as a new one.
    const uint32_t version = m_Version;
    // Moved out, so that a reset of the timer cannot destroy the function while it runs.
    Callback callback = std::exchange(stored, nullptr);
    RunGuarded([&] {
        try {
            callback(std::move(args)...);
        } catch (const std::exception& exception) {
            LOG::EXCEPTION(exception, "Timer Error!");
        }
    });
    if (m_Version != version) {
        return false;
    }
    stored = std::move(callback);
    return true;
}

} // namespace orrin
