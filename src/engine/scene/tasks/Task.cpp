/*
 * Drives a coroutine from wait to wait, stepping into the task it awaits, and forwards stop and
 * status requests by id to the scheduler.
 */
#include "engine/scene/tasks/Task.h"

#include "engine/scene/tasks/TaskScheduler.h"

namespace orrin::engine {

Task::~Task() {
    if (m_Coroutine) {
        m_Coroutine.destroy();
    }
}

const Task::Wait* Task::Step(const bool& isStopped) {
    while (m_Coroutine && !m_Coroutine.done() && !isStopped) {
        promise_type& promise = m_Coroutine.promise();
        if (promise.m_Inner) {
            if (const Wait* wait = promise.m_Inner->Step(isStopped)) {
                return wait;
            }
            // Cleared before the resume below, where the outer routine runs `await_resume` and so
            // rethrows what the inner task threw.
            promise.m_Inner = nullptr;
            continue;
        }
        m_Coroutine.resume();
        // With an inner task just set, the loop goes round to start it now.
        if (!m_Coroutine.done() && !promise.m_Inner) {
            return &promise.m_Wait;
        }
    }
    return nullptr;
}

void Task::RethrowFailure() const {
    if (m_Coroutine && m_Coroutine.promise().m_Exception) {
        std::rethrow_exception(m_Coroutine.promise().m_Exception);
    }
}

void StopTask(TaskId task) {
    TaskScheduler::Instance().Stop(task);
}

bool IsTaskRunning(TaskId task) {
    return TaskScheduler::Instance().IsRunning(task);
}

} // namespace orrin::engine
