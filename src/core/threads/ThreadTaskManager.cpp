/*
 * Shares out queued work among a few runners. `QueueUserWorkItem` appends under the lock and
 * raises a flag; each frame `OnFrame` first lets a runner deliver what has ended, then gives it
 * the oldest waiting item if it is free. Runners are created and retired in `SetThreadCount`, but
 * leave the update list in `OnFrame`, once they have nothing left to deliver.
 */
#include "core/threads/ThreadTaskManager.h"

namespace orrin {
namespace {

constexpr int32_t k_DefaultThreadCount = 5;

} // namespace

void ThreadTaskManager::QueueUserWorkItem(ThreadContext::Action action, std::any param,
                                          ThreadContext::EndCallBack endCallBack) {
    const std::scoped_lock lock(m_LockObj);
    m_WaitForRunningQueue.push_back({nullptr, std::move(action), std::move(param), std::move(endCallBack)});
    m_NeedCheckBegin = true;
}

void ThreadTaskManager::SetThreadCount(int32_t threadCount) {
    if (threadCount < 0) {
        throw ArgumentOutOfRangeError("The number of threads cannot be negative.");
    }
    // Going from 5 to 3 retires the last two. They stay in `m_UpdateList`, and a later increase
    // makes new runners instead of reviving them.
    while (std::ssize(m_TotalThread) > threadCount) {
        m_TotalThread.back()->Retire();
        m_TotalThread.pop_back();
    }
    while (std::ssize(m_TotalThread) < threadCount) {
        m_TotalThread.push_back(CreateRunner());
    }
}

void ThreadTaskManager::OnAwake() {
    SetThreadCount(k_DefaultThreadCount);
}

// Retires before clearing, because a frame update that is under way may still hold a runner, and a
// retired one takes no new work.
void ThreadTaskManager::OnDestroyd() {
    SetThreadCount(0);
    m_UpdateList.clear();
}

void ThreadTaskManager::OnFrame() {
    for (size_t i = 0; i < m_UpdateList.size();) {
        // A copy, since a callback may add runners or destroy the manager.
        const Runner runner = m_UpdateList[i];
        if (!runner->OnUpdate()) {
            // Erases by value, since the callbacks may have shifted the list. `i` stays, as the
            // next runner has moved into this place.
            std::erase(m_UpdateList, runner);
            continue;
        }
        // The flag comes first, so that an idle frame does not take the lock for each runner.
        if (ThreadContext context; m_NeedCheckBegin && runner->isAvailable() && GetNextContext(context)) {
            runner->Start(std::move(context));
        }
        ++i;
    }
}

bool ThreadTaskManager::GetNextContext(ThreadContext& context) {
    const std::scoped_lock lock(m_LockObj);
    if (m_WaitForRunningQueue.empty()) {
        // Lowered under the lock that also covers adding and raising, so an item queued at the
        // same moment cannot be left waiting with the flag down.
        m_NeedCheckBegin = false;
        return false;
    }
    context = std::move(m_WaitForRunningQueue.front());
    m_WaitForRunningQueue.pop_front();
    return true;
}

ThreadTaskManager::Runner ThreadTaskManager::CreateRunner() {
    return m_UpdateList.emplace_back(std::make_shared<ThreadTaskRunner>());
}

} // namespace orrin
