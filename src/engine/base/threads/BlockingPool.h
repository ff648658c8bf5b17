#pragma once

#include <functional>
#include <future>
#include <memory>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// Threads for work that waits, for the disk or the network, and so must not hold up a job worker. The pool grows
/// rather than let one piece of work wait for another. Any thread.
namespace BlockingPool {

/// Runs `work` and then, on the same thread and even if it threw, `continuation`. What they throw is reported to the
/// console.
void Post(std::function<void()> work, std::function<void()> continuation = {});

/// The future gives what `work` returns or throws. Dropping it neither waits nor cancels.
template <class Work>
auto Run(Work work) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work&>()>>(std::move(work));
    auto future = task->get_future();
    Post([task] { (*task)(); });
    return future;
}

} // namespace BlockingPool

/// Whether `get` of a future or a shared future would answer without waiting.
template <class Future>
bool IsReady(const Future& future) {
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace orrin::engine
