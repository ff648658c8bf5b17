#pragma once

#include <any>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>

#include "engine/base/threads/ConcurrentQueue.h"

namespace orrin {

/// One piece of work.
struct ThreadContext {
    using Action = std::function<void(const std::any& param)>;
    using EndCallBack = std::function<void(bool succeeded)>;

    /// What the action threw.
    std::exception_ptr exception;
    Action action;
    std::any param;
    EndCallBack endCallBack;
};

/// Runs one piece of work at a time off the main thread. Held by `std::shared_ptr`: work that runs keeps it alive.
/// Main thread only.
class ThreadTaskRunner : public std::enable_shared_from_this<ThreadTaskRunner>, NonCopyable {
public:
    /// Whether it may be given work.
    bool isAvailable() const { return m_active && !m_Running; }

    /// Work without an action is dropped.
    void Start(ThreadContext arg);
    /// Calls back for the work that has ended. False once it is retired and has nothing more to deliver.
    bool OnUpdate();
    void Retire() { m_active = false; }

private:
    void Run();
    void OnTaskEnd();

    std::atomic<bool> m_Running = false;
    bool m_active = true;
    /// The worker's while `m_Running` is set.
    ThreadContext m_runArgs;
    ConcurrentQueue<ThreadContext> m_EndList;
};

} // namespace orrin
