/*
 * Checks a queue shared by two threads, a pool that grows with blocking work, and where the
 * failures of that work go. The pool's threads are found by name through /proc, which ties this
 * check to Linux.
 */
#include <filesystem>
#include <fstream>
#include <latch>

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/threads/BlockingPool.h"
#include "engine/base/threads/ConcurrentQueue.h"
#include "engine/base/threads/ManualResetEvent.h"
#include "engine/base/threads/Thread.h"
#include "engine/base/time/Patience.h"
#include "support/ConsoleCapture.h"

namespace orrin::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(ConcurrentQueue, KeepsTheOrderWhileAnotherThreadPushes) {
    constexpr int k_Count = 5000;
    ConcurrentQueue<int> queue;
    const Thread producer("Producer", [&] {
        for (int i = 0; i < k_Count; ++i) {
            queue.Push(i);
        }
    });
    for (int expected = 0; expected < k_Count;) {
        if (const std::optional<int> item = queue.TryPop()) {
            // The count moves on only here, so an empty pop just tries again and a swapped item
            // fails at once.
            ASSERT_EQ(*item, expected++);
        }
    }
    EXPECT_TRUE(queue.empty());
}

int CountThreadsNamed(std::string_view name) {
    int count = 0;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(thread.path() / "comm");
        std::string line;
        // A thread may end between listing and reading; its name then cannot be read and it is not
        // counted.
        count += std::getline(comm, line) && line == name;
    }
    return count;
}

TEST(BlockingPool, NoWorkWaitsForAnotherAndTheThreadsOfABurstEnd) {
    constexpr int k_Count = 20;
    std::latch allRunning(k_Count);
    std::vector<std::future<int>> results;
    for (int i = 0; i < k_Count; ++i) {
        EXPECT_FALSE(i > 0 && IsReady(results.front()));
        results.push_back(BlockingPool::Run([&allRunning, i] {
            // No task returns before all 20 run at once, so a pool that queued one behind another
            // would hang here. For the same reason the first future cannot be ready while later
            // tasks are still being added.
            allRunning.arrive_and_wait();
            return i;
        }));
    }
    for (int i = 0; i < k_Count; ++i) {
        EXPECT_EQ(results[i].get(), i);
    }
    constexpr int k_KeptIdle = 4;
    const auto deadline = std::chrono::steady_clock::now() + Patience(10s);
    // Threads beyond the four kept ones end some time after their work, hence the wait with a
    // deadline.
    while (CountThreadsNamed("Blocking") > k_KeptIdle && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_EQ(CountThreadsNamed("Blocking"), k_KeptIdle);
}

TEST(BlockingPool, AFailureReachesTheFutureOrTheConsole) {
    ConsoleCapture console;
    const auto fail = [] { throw KeyError("lost"); };
    EXPECT_THROW(BlockingPool::Run(fail).get(), KeyError);

    ManualResetEvent continued;
    EXPECT_FALSE(continued.Wait(0ms));
    // Post returns no future, so the error goes to the console. The second function runs even
    // after a failure, and waiting for it makes sure the message is there to take.
    BlockingPool::Post(fail, [&] { continued.Set(); });
    continued.Wait();
    EXPECT_THAT(console.TakeErrors(), ElementsAre("KeyError: lost"));
}

} // namespace
} // namespace orrin::test
