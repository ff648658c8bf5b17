#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// Something that a task can wait for, such as a web request. It is asked once per frame, and must outlive the wait.
class Condition {
public:
    virtual bool isMet() const = 0;

protected:
    ~Condition() = default;
};

/// Waits for the task step of the next frame; never the current one.
struct NextFrame {};

/// Waits until the frame has been drawn. Asked for at that point, it waits for the next frame's end.
struct FrameEnd {};

/// Waits for at least one frame and until this much scaled time has passed.
struct Seconds {
    float duration;
};

/// A routine that runs across frames, on a component.
///
///     Task Door::SwingOpen(float delay) {
///         co_await Seconds{delay};
///         while (Turn()) {
///             co_await NextFrame{};
///         }
///         co_await Creak(); // another task runs as a part of this one
///     }
///
///     m_Swing = StartTask(SwingOpen(0.5f));
///
/// Take parameters by value, and never write one as a capturing lambda: the routine outlives the call. Stopping a task
/// destroys its locals. What it throws ends it and goes to the console. Waiting allocates nothing.
class [[nodiscard]] Task {
public:
    /// What a suspended task is waiting for.
    struct Wait {
        bool isForFrameEnd = false;
        float seconds = 0;
        const Condition* condition = nullptr;
    };

    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    class promise_type {
    public:
        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { m_Exception = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return Suspend({}); }
        std::suspend_always await_transform(FrameEnd) { return Suspend({.isForFrameEnd = true}); }
        std::suspend_always await_transform(Seconds wait) { return Suspend({.seconds = wait.duration}); }
        std::suspend_always await_transform(const Condition& wait) { return Suspend({.condition = &wait}); }

        /// Starts the inner task at once, and passes on what it throws.
        auto await_transform(Task&& inner) {
            struct Awaiter : std::suspend_always {
                Task& task;

                void await_resume() const { task.RethrowFailure(); }
            };
            m_Inner = &inner;
            return Awaiter{{}, inner};
        }

    private:
        friend class Task;

        std::suspend_always Suspend(Wait wait) {
            m_Wait = wait;
            return {};
        }

        Wait m_Wait;
        Task* m_Inner = nullptr;
        std::exception_ptr m_Exception;
    };

    Task() = default;
    Task(Task&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(m_Coroutine, other.m_Coroutine);
        return *this;
    }
    ~Task();

private:
    friend class TaskScheduler;

    explicit Task(Coroutine coroutine) : m_Coroutine(coroutine) {}

    /// Runs up to the next wait, which it answers; null when the routine has ended or `isStopped` has become true.
    const Wait* Step(const bool& isStopped);
    void RethrowFailure() const;

    Coroutine m_Coroutine;
};

/// Names one started task. Ids are never used again, so a stale one is harmless.
enum class TaskId : uint64_t { None };

/// Does nothing for a task that has ended. One that stops itself runs on to its next wait.
void StopTask(TaskId task);

bool IsTaskRunning(TaskId task);

} // namespace orrin::engine
