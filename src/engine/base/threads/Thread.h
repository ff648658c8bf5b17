#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// A thread with a name that debuggers show. One that still runs does not keep the process from ending.
class Thread {
public:
    Thread() = default;
    /// Starts at once. What `body` throws is reported to the console.
    Thread(std::string name, std::function<void()> body);
    Thread(Thread&&) noexcept = default;
    /// Joins the thread that it held.
    Thread& operator=(Thread&& other) noexcept;
    ~Thread() { Join(); }

    /// True from the start until `Join` or `Detach`.
    explicit operator bool() const { return m_Thread.joinable(); }

    bool isCurrent() const { return m_Thread.get_id() == std::this_thread::get_id(); }

    /// Waits for the body to end. The thread itself cannot, and detaches instead.
    void Join();
    /// Lets the body run on unattended.
    void Detach();

    static void Sleep(std::chrono::nanoseconds duration) { std::this_thread::sleep_for(duration); }

private:
    std::thread m_Thread;
};

} // namespace orrin::engine
