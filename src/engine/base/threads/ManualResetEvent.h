#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// A gate: once set, it lets every waiting thread through until it is reset.
class ManualResetEvent : NonCopyable {
public:
    explicit ManualResetEvent(bool isSet = false) : m_IsSet(isSet) {}

    void Set() {
        // Notified under the lock, so that a thread that gets through may destroy the event.
        const std::scoped_lock lock(m_Mutex);
        m_IsSet = true;
        m_Changed.notify_all();
    }

    void Reset() {
        const std::scoped_lock lock(m_Mutex);
        m_IsSet = false;
    }

    void Wait() {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_IsSet; });
    }

    /// Answers whether the event was set in time.
    bool Wait(std::chrono::nanoseconds timeout) {
        std::unique_lock lock(m_Mutex);
        return m_Changed.wait_for(lock, timeout, [this] { return m_IsSet; });
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_IsSet;
};

} // namespace orrin::engine
