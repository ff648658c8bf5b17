#include "core/threads/ThreadTaskRunner.h"

#include "core/logging/LOG.h"
#include "engine/base/Error.h"
#include "engine/base/threads/BlockingPool.h"

namespace orrin {
namespace {

void LogFailure(const std::exception_ptr& failure) {
    constexpr std::string_view message = "Thread pool runner error!";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        LOG::EXCEPTION(exception, message);
    } catch (...) {
        LOG::EXCEPTION(Error("Unknown exception"), message);
    }
}

} // namespace

void ThreadTaskRunner::Start(ThreadContext arg) {
    if (!arg.action) {
        return;
    }
    m_runArgs = std::move(arg);
    m_Running = true;
    const auto self = shared_from_this();
    BlockingPool::Post([self] { self->Run(); }, [self] { self->OnTaskEnd(); });
}

bool ThreadTaskRunner::OnUpdate() {
    // Read first: work that ends after the list has been emptied must keep a retired runner for one more frame.
    const bool wasRunning = m_Running;
    while (const std::optional<ThreadContext> ended = m_EndList.TryPop()) {
        if (!ended->endCallBack) {
            continue;
        }
        if (ended->exception) {
            LogFailure(ended->exception);
        }
        ended->endCallBack(!ended->exception);
    }
    return m_active || wasRunning;
}

void ThreadTaskRunner::Run() {
    m_runArgs.exception = nullptr;
    try {
        m_runArgs.action(m_runArgs.param);
    } catch (...) {
        m_runArgs.exception = std::current_exception();
    }
}

void ThreadTaskRunner::OnTaskEnd() {
    // Also without a callback, so that what the work has captured is let go on the main thread.
    m_EndList.Push(std::exchange(m_runArgs, {}));
    m_Running = false;
}

} // namespace orrin
