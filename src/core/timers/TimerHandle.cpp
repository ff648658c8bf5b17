/*
 * Reaches a pooled timer through a weak pointer and the version it had when the handle was made.
 * Every access goes through Find, so a stale handle falls back to fixed answers.
 */
#include "core/timers/TimerHandle.h"

#include "engine/base/Error.h"

namespace orrin {

TimerHandle::TimerHandle(const std::shared_ptr<ITimer>& timer) : m_Timer(timer), m_Version(Deref(timer).version()) {}

std::shared_ptr<ITimer> TimerHandle::Find() const {
    std::shared_ptr<ITimer> timer = m_Timer.lock();
    // The pool can keep the object alive and hand it out again, so a successful lock proves
    // nothing until the versions match.
    return timer && timer->version() == m_Version ? timer : nullptr;
}

template <class T>
T TimerHandle::Read(T (ITimer::*property)() const, T whenStale) const {
    const std::shared_ptr<ITimer> timer = Find();
    return timer ? ((*timer).*property)() : whenStale;
}

bool TimerHandle::IsVaild() const {
    return Find() != nullptr;
}

bool TimerHandle::IsRunning() const {
    return Read(&ITimer::IsRunning);
}

bool TimerHandle::IsComplete() const {
    return Read(&ITimer::IsComplete, true);
}

float TimerHandle::Interval() const {
    return Read(&ITimer::Interval);
}

float TimerHandle::RunTimeLen() const {
    return Read(&ITimer::RunTimelen);
}

float TimerHandle::Duration() const {
    return Read(&ITimer::Duration);
}

float TimerHandle::LeftTimeLen() const {
    const float duration = Duration();
    return duration > 0 ? duration - RunTimeLen() : 0;
}

float TimerHandle::Percent() const {
    const float duration = Duration();
    // A stale handle has duration 0 too, so this test also covers it. With 5 ticks of 2 seconds, 3
    // seconds in gives 0.3.
    return duration > 0 ? RunTimeLen() / duration : 0;
}

void TimerHandle::Pause() const {
    if (const std::shared_ptr<ITimer> timer = Find()) {
        timer->Pause();
    }
}

void TimerHandle::Continue() const {
    if (const std::shared_ptr<ITimer> timer = Find()) {
        timer->Continue();
    }
}

void TimerHandle::Dispose() {
    if (const std::shared_ptr<ITimer> timer = Find()) {
        timer->Dispose();
        // Only this copy is emptied; others go stale when the timer is released.
        m_Timer.reset();
    }
}

} // namespace orrin
