/*
 * Holds the state of one pooled timer: callbacks, tick count and time gathered. Pausing and ending
 * are separate flags, and Update needs the timer both running and not complete in order to advance
 * it.
 */
#pragma once

#include "core/timers/TimerManager.h"

namespace orrin {

/// The pooled timer behind a `TimerHandle`.
class TimerManager::TimerTick final : public ITimer, public std::enable_shared_from_this<TimerTick> {
public:
    static std::shared_ptr<TimerTick> Create(float interval, int32_t loopCount, TimerTickDelegate updateAction,
                                             bool unScaleTime, std::function<void()> onComplete);

    uint32_t version() const override { return m_Version; }
    void SetVersion(uint32_t value) override { m_Version = value; }
    bool IsComplete() const override { return m_IsComplete; }
    bool IsRunning() const override { return m_Running; }
    // After 3 ticks of 2 seconds with 0.5 gathered, this is 6.5.
    float RunTimelen() const override { return m_CurTime + m_Interval * static_cast<float>(m_TickCount); }
    float Duration() const override { return m_LoopCount > 0 ? m_Interval * static_cast<float>(m_LoopCount) : 0; }
    float Interval() const override { return m_Interval; }

    void Release() override;
    // Does not revive a completed or disposed timer, since m_IsComplete stays set.
    void Continue() override { m_Running = true; }
    void Pause() override { m_Running = false; }
    // Only marks the timer. The manager retires it when its next Update answers false, so it stays
    // in the set until then.
    void Dispose() override { m_IsComplete = true; }
    bool Update(float deltaTime, float unScaledDeltaTime) override;

private:
    void Tick();

    /// Answers whether this is still the same timer afterwards.
    template <class Callback, class... Args>
    bool Call(Callback& stored, Args... args);

    uint32_t m_Version = 0;
    TimerTickDelegate m_TimerTick;
    int64_t m_TickCount = 0;
    // For 0 or less the timer never completes by itself, and Duration reports 0.
    int32_t m_LoopCount = 0;
    float m_Interval = 0;
    /// Gathered towards the next tick.
    float m_CurTime = 0;
    bool m_Running = false;
    bool m_IsComplete = false;
    bool m_UnscaleTime = false;
    std::function<void()> m_OnComplete;

    /// The last version that was handed out.
    static inline uint32_t m_InstanceVersion = 0;
};

} // namespace orrin
