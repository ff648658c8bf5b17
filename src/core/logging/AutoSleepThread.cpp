#include "core/logging/AutoSleepThread.h"

#include "core/logging/LOG.h"
#include "engine/base/Error.h"

namespace orrin {

AutoSleepThread::AutoSleepThread(std::string name, std::function<void()> runnerAction)
    : m_Name(std::move(name)), m_Action(std::move(runnerAction)) {}

bool AutoSleepThread::IsVaild() const {
    const std::scoped_lock lock(m_Mutex);
    return m_IsVaildFlag;
}

void AutoSleepThread::Active() {
    const std::scoped_lock lock(m_Mutex);
    if (!m_IsVaildFlag || m_IsActiveFlag) {
        return;
    }
    if (!m_Thread) {
        m_Thread = Thread(m_Name, [this] { Serve(); });
    }
    m_IsActiveFlag = true;
    m_ThreadEvent.notify_one();
}

void AutoSleepThread::WaitForEnd() {
    std::unique_lock lock(m_Mutex);
    WaitUntilIdle(lock);
}

void AutoSleepThread::Dispose() {
    std::unique_lock lock(m_Mutex);
    WaitUntilIdle(lock);
    m_IsVaildFlag = false;
    m_ThreadEvent.notify_one();
    const std::function<void()> dropped = std::exchange(m_Action, nullptr);
    Thread thread = std::move(m_Thread);
    lock.unlock();
    thread.Join();
}

void AutoSleepThread::WaitUntilIdle(std::unique_lock<std::mutex>& lock) {
    if (m_Thread.isCurrent()) {
        throw InvalidOperationError("The action of the thread \"" + m_Name + "\" cannot wait for its own end.");
    }
    m_WaitEvent.wait(lock, [this] { return !m_IsActiveFlag && !m_IsRunning; });
}

void AutoSleepThread::Serve() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_ThreadEvent.wait(lock, [this] { return m_IsActiveFlag || !m_IsVaildFlag; });
        if (!m_IsVaildFlag) {
            return;
        }
        m_IsActiveFlag = false;
        m_IsRunning = true;
        lock.unlock();
        RunGuarded([this] { RunAction(); });
        lock.lock();
        m_IsRunning = false;
        m_WaitEvent.notify_all();
    }
}

void AutoSleepThread::RunAction() {
    try {
        if (m_Action) {
            m_Action();
        }
    } catch (const std::exception& ex) {
        LOG::EXCEPTION(ex, "WaitEventThread [" + m_Name + "] Catch Exception!");
    }
}

} // namespace orrin
