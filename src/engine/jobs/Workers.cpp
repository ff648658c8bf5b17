#include "engine/jobs/Workers.h"

#include <algorithm>

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/task_arena.h>

#include "engine/base/threads/BlockingPool.h"

namespace orrin::engine::detail::Workers {

int DefaultCount() {
    return std::max(tbb::info::default_concurrency() - 1, 1);
}

void Start(void (*work)()) {
#ifdef __SANITIZE_THREAD__
    // The system's oneTBB is not instrumented, and would bury real races under false ones.
    BlockingPool::Post(work);
#else
    // As large as the main thread's: some jobs recurse once for each item.
    constexpr size_t k_StackSize = size_t{8} << 20;
    static const Immortal<tbb::global_control> stackSize(tbb::global_control::thread_stack_size, k_StackSize);
    static const Immortal<tbb::task_arena> arena(DefaultCount(), /*reserved_for_masters=*/0);
    arena->enqueue([work] { work(); });
#endif
}

} // namespace orrin::engine::detail::Workers
