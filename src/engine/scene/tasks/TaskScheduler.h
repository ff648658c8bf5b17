#pragma once

#include <memory>
#include <vector>

#include "engine/scene/tasks/Task.h"

namespace orrin::engine {

class Component;

/// Resumes the started tasks, oldest first. Code outside the scene uses `Component::StartTask` and `StopTask`.
class TaskScheduler : NonCopyable {
public:
    static TaskScheduler& Instance();

    TaskScheduler();

    /// Runs the first step before it returns.
    TaskId Start(Component& host, Task task);
    void Stop(TaskId id);
    void StopAll(Component& host);
    bool IsRunning(TaskId id) const;

private:
    struct Entry {
        TaskId id;
        /// Stops its tasks before it goes.
        Component* host;
        Task task;
        Task::Wait wait;
        int32_t suspendedInFrame = 0;
        bool isExecuting = false;
        bool isStopped = false;
    };

    Entry* Find(TaskId id) const;
    void RunTaskStep();
    void RunFrameEnd();
    template <class IsDue>
    void ResumeEach(IsDue isDue);
    static void Resume(Entry& entry);
    static void Stop(Entry& entry);

    /// Sorted by id. Boxed, since a task starts others while its entry is in use.
    std::vector<std::unique_ptr<Entry>> m_Entries;
    uint64_t m_LastId = 0;
};

} // namespace orrin::engine
