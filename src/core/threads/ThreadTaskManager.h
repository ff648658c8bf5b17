#pragma once

#include <deque>

#include "core/app/SingletonMono.h"
#include "core/threads/ThreadTaskRunner.h"

namespace orrin {

/// Takes blocking work off the main thread, five pieces at a time. Work is started and called back only in the frame's
/// update.
///
///     ThreadTaskManager::Instance()->QueueUserWorkItem(
///         [pack](const std::any&) { pack->Unpack(); }, {}, [pack](bool succeeded) { pack->OnUnpacked(succeeded); });
///
/// Work that runs when the manager is released ends on its own and is not called back, so it must own what it uses.
class ThreadTaskManager : public SingletonMono<ThreadTaskManager> {
public:
    /// `action` must not touch the scene. What it throws is logged only if there is a callback. Any thread.
    void QueueUserWorkItem(ThreadContext::Action action, std::any param = {},
                           ThreadContext::EndCallBack endCallBack = {});

    /// A runner that is given up still finishes and delivers its work. Throws for a negative count.
    void SetThreadCount(int32_t threadCount);

private:
    using Runner = std::shared_ptr<ThreadTaskRunner>;

    void OnAwake() override;
    void OnDestroyd() override;
    void OnFrame() override;

    bool GetNextContext(ThreadContext& context);
    Runner CreateRunner();

    std::deque<ThreadContext> m_WaitForRunningQueue;
    /// The runners that take new work.
    std::vector<Runner> m_TotalThread;
    /// Those, and the retired ones that still have work.
    std::vector<Runner> m_UpdateList;
    /// Guards the queue, and every change of `m_NeedCheckBegin`.
    std::mutex m_LockObj;
    std::atomic<bool> m_NeedCheckBegin = false;
};

} // namespace orrin
