/*
 * Owns the running timers and drives them from one coroutine. Each timer goes into the set and its
 * caller gets only a handle; every frame the coroutine passes on the time gone by, and a timer
 * that answers false is retired. Retire is the one way back to the pool.
 */
#include "core/timers/TimerManager.h"

#include "core/app/OrrinTime.h"
#include "core/loop/CoroutineTool.h"
#include "core/timers/TimerTick.h"

namespace orrin {

TimerHandle TimerManager::AddTimer(float interval, int32_t loopCount, TimerTickDelegate timerTickDelegate,
                                   std::function<void()> onComplete) {
    return Add(TimerTick::Create(interval, loopCount, std::move(timerTickDelegate), /*unScaleTime=*/true,
                                 std::move(onComplete)));
}

TimerHandle TimerManager::AddTimerScaled(float interval, int32_t loopCount, TimerTickDelegate timerTick,
                                         std::function<void()> onComplete) {
    return Add(
        TimerTick::Create(interval, loopCount, std::move(timerTick), /*unScaleTime=*/false, std::move(onComplete)));
}

void TimerManager::OnCreate() {
    m_Coroutine = CoroutineTool::Instance().StartCoroutine(CoroutineID::Default, Update());
}

void TimerManager::OnRelease() {
    for (const auto& entry : m_TotalTimer) {
        // Retire calls no completion callback, so timers cut off here end silently.
        Retire(entry.Key);
    }
    m_TotalTimer.Clear();
    m_Coroutine.Stop();
}

TimerHandle TimerManager::Add(const std::shared_ptr<ITimer>& timer) {
    m_TotalTimer.Add(timer);
    return TimerHandle(timer);
}

void TimerManager::Retire(NonSequenceSetId id) {
    // It is gone already when one of its callbacks has released the manager.
    if (std::shared_ptr<ITimer> timer; m_TotalTimer.Remove(id, timer)) {
        // Released only if Remove found it, so no timer goes back to the pool twice.
        timer->Release();
    }
}

Task TimerManager::Update() {
    while (true) {
        // Both clocks are read before the wait, so the differences cover exactly the time spent in
        // it: 10.0 before and 10.5 after gives 0.5.
        const float time = OrrinTime::time;
        const float realTime = OrrinTime::realtimeSinceStartup;
        co_await NextFrame{};
        UpdateTimers(OrrinTime::time - time, OrrinTime::realtimeSinceStartup - realTime);
    }
}

void TimerManager::UpdateTimers(float deltaTime, float unScaledDeltaTime) {
    for (const auto& [id, timer] : m_TotalTimer) {
        if (!timer->Update(deltaTime, unScaledDeltaTime)) {
            Retire(id);
        }
    }
}

} // namespace orrin
