#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

#include "engine/base/threads/Thread.h"

namespace orrin {

/// A background thread that sleeps until it is activated, and then runs one action. It starts with the first
/// activation. What the action throws is logged. Any thread, except that the action may not wait for itself, nor
/// dispose.
class AutoSleepThread : NonCopyable {
public:
    AutoSleepThread(std::string name, std::function<void()> runnerAction);
    ~AutoSleepThread() { Dispose(); }

    /// False once disposed.
    bool IsVaild() const;

    /// Asks for a run that begins after this call. Requests that pile up are served by one run.
    void Active();

    /// Waits until no run is under way or asked for.
    void WaitForEnd();

    /// Waits for that too, and ends the thread. Later activations are ignored.
    void Dispose();

private:
    void Serve();
    void RunAction();
    void WaitUntilIdle(std::unique_lock<std::mutex>& lock);

    const std::string m_Name;
    std::function<void()> m_Action;

    /// Guards all below.
    mutable std::mutex m_Mutex;
    /// Wakes the thread.
    std::condition_variable m_ThreadEvent;
    /// Wakes those who wait for it to be idle.
    std::condition_variable m_WaitEvent;
    Thread m_Thread;
    bool m_IsVaildFlag = true;
    /// A run is asked for and has not begun.
    bool m_IsActiveFlag = false;
    bool m_IsRunning = false;
};

} // namespace orrin
