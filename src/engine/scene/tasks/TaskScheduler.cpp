/*
 * Keeps started tasks in a list and resumes those whose wait is over, at two points of the frame.
 * `Resume` runs a task to its next wait and stores that; a task that ends or is stopped goes
 * through `Stop`, which keeps the host's count right. Stopped entries keep their place until the
 * end-of-frame walk is over, so the walks can go by index.
 */
#include "engine/scene/tasks/TaskScheduler.h"

#include <algorithm>

#include "engine/base/app/FrameStep.h"
#include "engine/base/time/Clock.h"
#include "engine/scene/Component.h"

namespace orrin::engine {

TaskScheduler& TaskScheduler::Instance() {
    static Immortal<TaskScheduler> scheduler;
    return *scheduler;
}

TaskScheduler::TaskScheduler() {
    OnFrameStep(FrameStep::Tasks).Add([this] { RunTaskStep(); });
    OnFrameStep(FrameStep::EndOfFrame).Add([this] { RunFrameEnd(); });
}

TaskId TaskScheduler::Start(Component& host, Task task) {
    // Counting up from 1 leaves `None` unused and keeps the list sorted for the binary search in
    // `Find`.
    const auto id = static_cast<TaskId>(++m_LastId);
    ++host.m_TaskCount;
    Resume(*m_Entries.emplace_back(std::make_unique<Entry>(Entry{id, &host, std::move(task)})));
    return id;
}

void TaskScheduler::Stop(TaskId id) {
    if (Entry* entry = Find(id)) {
        Stop(*entry);
    }
}

void TaskScheduler::StopAll(Component& host) {
    for (size_t i = 0, count = m_Entries.size(); i < count && host.m_TaskCount > 0; ++i) {
        if (m_Entries[i]->host == &host) {
            Stop(*m_Entries[i]);
        }
    }
}

bool TaskScheduler::IsRunning(TaskId id) const {
    const Entry* entry = Find(id);
    return entry && !entry->isStopped;
}

TaskScheduler::Entry* TaskScheduler::Find(TaskId id) const {
    const auto entry = std::ranges::lower_bound(m_Entries, id, {}, &Entry::id);
    return entry != m_Entries.end() && (*entry)->id == id ? entry->get() : nullptr;
}

void TaskScheduler::RunTaskStep() {
    const FrameTime& frame = Clock::frame();
    ResumeEach([&frame](Entry& entry) {
        Task::Wait& wait = entry.wait;
        // Time is first deducted in the frame after the wait began: 0.5 seconds at 0.2 a frame
        // leaves 0.3, 0.1, then -0.1, so the third frame resumes it.
        if (wait.isForFrameEnd || entry.suspendedInFrame == frame.frameCount) {
            return false;
        }
        wait.seconds -= frame.deltaTime;
        return wait.condition ? wait.condition->isMet() : !(wait.seconds > 0);
    });
}

void TaskScheduler::RunFrameEnd() {
    ResumeEach([](const Entry& entry) { return entry.wait.isForFrameEnd; });
    std::erase_if(m_Entries, [](const auto& entry) { return entry->isStopped; });
}

template <class IsDue>
void TaskScheduler::ResumeEach(IsDue isDue) {
    // A task started during the walk has just had its first step, and is left for the next walk.
    for (size_t i = 0, count = m_Entries.size(); i < count; ++i) {
        if (Entry& entry = *m_Entries[i]; !entry.isStopped && isDue(entry)) {
            Resume(entry);
        }
    }
}

void TaskScheduler::Resume(Entry& entry) {
    entry.isExecuting = true;
    const Task::Wait* wait = entry.task.Step(entry.isStopped);
    // The exception is held by the coroutine, so it has to be reported before `Stop` destroys
    // that.
    RunGuarded([&entry] { entry.task.RethrowFailure(); }, entry.host);
    entry.isExecuting = false;

    if (wait && !entry.isStopped) {
        entry.wait = *wait;
        entry.suspendedInFrame = Clock::frame().frameCount;
    } else {
        Stop(entry);
    }
}

void TaskScheduler::Stop(Entry& entry) {
    // A task that stops itself comes here twice: the first call only marks and counts, since a
    // running coroutine cannot be destroyed, and the second, from `Resume`, destroys it.
    if (!std::exchange(entry.isStopped, true)) {
        --entry.host->m_TaskCount;
    }
    if (!entry.isExecuting) {
        entry.task = {};
    }
}

} // namespace orrin::engine
