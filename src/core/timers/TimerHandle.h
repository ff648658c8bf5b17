#pragma once

#include <memory>

#include "engine/base/Prelude.h"

namespace orrin {

/// One timer. Times are in seconds.
class ITimer {
public:
    /// Tells this use of a pooled timer from its others; 0 while it is in the pool.
    virtual uint32_t version() const = 0;
    virtual void SetVersion(uint32_t value) = 0;
    virtual bool IsComplete() const = 0;
    virtual bool IsRunning() const = 0;
    virtual float RunTimelen() const = 0;
    virtual float Duration() const = 0;
    virtual float Interval() const = 0;

    virtual void Release() = 0;
    virtual void Continue() = 0;
    virtual void Pause() = 0;
    virtual void Dispose() = 0;
    /// Answers whether the timer lives on.
    virtual bool Update(float deltaTime, float unScaledDeltaTime) = 0;

protected:
    ~ITimer() = default;
};

/// Names one timer without keeping it. Once that has been removed, the handle does nothing and reads as a complete
/// timer whose times are 0. Copies are independent. Times are in seconds.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(const std::shared_ptr<ITimer>& timer);

    bool IsVaild() const;
    bool IsRunning() const;
    bool IsComplete() const;
    float Interval() const;
    float RunTimeLen() const;

    /// These three are 0 for a timer without an end. `Percent` runs from 0 to 1.
    float Duration() const;
    float LeftTimeLen() const;
    float Percent() const;

    void Pause() const;
    void Continue() const;
    /// Ends the timer without its completion callback, and empties this handle.
    void Dispose();

private:
    /// Null when the handle is stale.
    std::shared_ptr<ITimer> Find() const;

    template <class T>
    T Read(T (ITimer::*property)() const, T whenStale = {}) const;

    std::weak_ptr<ITimer> m_Timer;
    uint32_t m_Version = 0;
};

} // namespace orrin
