/*
 * Checks a pool that runs work on other threads and reports back through callbacks. Tests queue
 * items that block on a shared gate, run frames until enough have started, open the gate and then
 * run frames until the callbacks have come. The frames matter, since the pool moves on only while
 * they run. Waiting on a condition with RunUntil keeps the tests free of guesses about thread
 * timing.
 */
#include "core/threads/ThreadTaskManager.h"

#include "engine/base/threads/ManualResetEvent.h"
#include "support/FrameworkTest.h"

namespace orrin::test {
namespace {

using namespace testing;

class WorkerPool : public FrameworkTest {
protected:
    // Shared between the test and the workers, hence the atomic counters. Each queued item holds
    // its own shared_ptr to it, so it lives as long as the last item.
    struct Gate {
        ManualResetEvent open;
        std::atomic<int> started = 0;
        std::atomic<int> ended = 0;
    };

    void QueueWaitingWork(int count) {
        for (int i = 0; i < count; ++i) {
            pool->QueueUserWorkItem(Wait, gate, Note());
        }
    }

    // Takes the pointer by reference out of the any, so use_count counts the items and not the
    // calls in progress.
    static void Wait(const std::any& param) {
        Gate& waitedFor = *std::any_cast<const std::shared_ptr<Gate>&>(param);
        ++waitedFor.started;
        waitedFor.open.Wait();
        ++waitedFor.ended;
    }

    // results has no lock, so this relies on callbacks being delivered on the test's thread during
    // its frames.
    ThreadContext::EndCallBack Note() {
        return [this](bool succeeded) { results.push_back(succeeded); };
    }

    Ref<ThreadTaskManager> pool = ThreadTaskManager::Instance();
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::vector<bool> results;
};

TEST_F(WorkerPool, FiveRunAtATimeAndAllAreCalledBack) {
    QueueWaitingWork(7);
    EXPECT_EQ(gate->started, 0);
    ASSERT_TRUE(RunUntil([&] { return gate->started >= 5; }));
    // Gives a sixth item the chance to start by mistake while five are still blocked.
    RunFrames(10);
    EXPECT_EQ(gate->started, 5);
    gate->open.Set();
    ASSERT_TRUE(RunUntil([&] { return results.size() == 7; }));
    EXPECT_THAT(results, Each(true));
}

TEST_F(WorkerPool, AFailureIsLoggedOnlyForWorkWithACallback) {
    // With one runner the items run in turn, so the last callback means that the others are done.
    // The empty item gets no callback, and "unheard" has none to tell, so one result and one error
    // remain.
    pool->SetThreadCount(1);
    pool->QueueUserWorkItem({}, {}, Note());
    pool->QueueUserWorkItem([](const std::any&) { throw Error("unheard"); });
    pool->QueueUserWorkItem([](const std::any&) { throw Error("heard"); }, {}, Note());
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Thread pool runner error!")));
}

TEST_F(WorkerPool, RetiredRunnersDeliverTheirWorkAndTakeNoMore) {
    QueueWaitingWork(6);
    ASSERT_TRUE(RunUntil([&] { return gate->started == 5; }));
    // The five running items still finish and call back. The sixth stays queued until there is a
    // runner again.
    pool->SetThreadCount(0);
    gate->open.Set();
    ASSERT_TRUE(RunUntil([&] { return results.size() == 5; }));
    RunFrames(10);
    EXPECT_EQ(gate->started, 5);
    pool->SetThreadCount(1);
    EXPECT_TRUE(RunUntil([&] { return results.size() == 6; }));
}

TEST_F(WorkerPool, WorkOutlivesTheManagerAndIsNotCalledBack) {
    QueueWaitingWork(2);
    ASSERT_TRUE(RunUntil([&] { return gate->started == 2; }));
    pool->Release();
    RunFrames();
    EXPECT_FALSE(pool);
    gate->open.Set();
    // Back to one owner once both workers have let go of their items, after which ended is final.
    ASSERT_TRUE(RunUntil([&] { return gate.use_count() == 1; }));
    EXPECT_EQ(gate->ended, 2);
    EXPECT_THAT(results, IsEmpty());
}

// The worker adds 200 items while the test's thread runs frames, so adding and taking overlap. A
// single lost item would keep results short of 200 and let RunUntil give up.
TEST_F(WorkerPool, WorkQueuedFromAWorkerIsNeverLost) {
    constexpr size_t count = 200;
    pool->QueueUserWorkItem([manager = &*pool, note = Note()](const std::any&) {
        for (size_t i = 0; i < count; ++i) {
            manager->QueueUserWorkItem([](const std::any&) {}, {}, note);
        }
    });
    EXPECT_TRUE(RunUntil([&] { return results.size() == count; }));
}

} // namespace
} // namespace orrin::test
