/*
 * Checks the job scheduler: order by dependencies, combined handles, errors thrown in items, and
 * what completing a handle waits for. The parametrised tests run with 0, 1 and 4 workers, because
 * without workers a job runs inside the call that schedules it and must still give the same
 * results. The worker count belongs to the whole process, and the jobs capture local variables by
 * reference, so they have to be completed before those go out of scope.
 */
#include "engine/jobs/Jobs.h"

#include <latch>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/threads/ManualResetEvent.h"
#include "support/ConsoleCapture.h"

namespace orrin::test {
namespace {

using testing::Each;
using testing::ElementsAre;

class JobsWithWorkers : public testing::TestWithParam<int> {
    void SetUp() override { Jobs::SetWorkerCount(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Jobs, JobsWithWorkers, testing::Values(0, 1, 4));

TEST_P(JobsWithWorkers, EveryItemRunsOnceAndAfterItsDependencies) {
    // The counts cover no items at all, fewer than one batch, and totals that the batch sizes 7
    // and 8 do not divide.
    for (int count = 0; count < 300; ++count) {
        std::vector<int> left(count);
        std::vector<int> right(count);
        const JobHandle fill = Jobs::Schedule([&] { std::ranges::fill(left, 1); });
        // A job without items still passes its dependency on: the multiplication below waits for
        // the fill through this handle alone.
        const JobHandle empty = Jobs::ScheduleParallelFor(
            0, 0, [](int) { FAIL(); }, fill);
        const JobHandle a = Jobs::ScheduleParallelFor(
            count, 7, [&](int i) { left[i] *= 10; }, empty);
        const JobHandle b = Jobs::ScheduleParallelFor(count, 1, [&](int i) { right[i] += 2; });
        const JobHandle sum = Jobs::ScheduleParallelFor(
            count, 8, [&](int i) { left[i] += right[i]; }, Jobs::Combine(a, b));
        sum.Complete();
        EXPECT_TRUE(fill.isCompleted() && b.isCompleted());
        // 1 * 10 + 2 = 12. An item that was skipped, run twice or run out of order would give
        // another number.
        ASSERT_THAT(left, Each(12));
    }
}

TEST_P(JobsWithWorkers, CompletingManyCombinedJobsAlsoDropsWhatTheyCaptured) {
    const auto runs = std::make_shared<std::atomic<int>>();
    std::vector<JobHandle> handles(1000);
    std::ranges::generate(handles, [&] { return Jobs::Schedule([runs] { ++*runs; }); });
    Jobs::Combine(handles).Complete();
    EXPECT_EQ(*runs, 1000);
    // The handles are still alive here, so the captures must have been released by the completed
    // jobs themselves.
    EXPECT_EQ(runs.use_count(), 1);
}

TEST_P(JobsWithWorkers, AThrowingItemIsReportedAndTheRestRun) {
    ConsoleCapture console;
    std::vector<int> values(4);
    // Item 1 throws before its assignment and stays 0, while the others become 9, 7 and 6. All
    // four share one batch, so the throw must not end the batch, nor keep the dependent sort from
    // running.
    const auto body = [&](int i) { values[i] = i == 1 ? throw KeyError("no such agent") : 9 - i; };
    Jobs::ScheduleSort(values, Jobs::ScheduleParallelFor(4, 4, body)).Complete();
    EXPECT_THAT(values, ElementsAre(0, 6, 7, 9));
    EXPECT_THAT(console.TakeErrors(), ElementsAre("KeyError: no such agent"));
    // Wrong arguments throw in the scheduling call itself.
    EXPECT_THROW(Jobs::ScheduleParallelFor(-1, 1, body), ArgumentOutOfRangeError);
    EXPECT_THROW(Jobs::ScheduleParallelFor(1, 0, body), ArgumentOutOfRangeError);
}

TEST(Jobs, RunWithoutBeingCompletedAndHoldUpNoOtherHandle) {
    const JobHandle old = Jobs::Schedule([] {});
    old.Complete();

    ManualResetEvent started;
    ManualResetEvent gate;
    const JobHandle blocked = Jobs::Schedule([&] {
        started.Set();
        gate.Wait();
    });
    // Returns only once the job is running, though nobody has completed it. This needs a worker,
    // since without one Schedule would itself wait at the gate.
    started.Wait();
    old.Complete();
    JobHandle().Complete();
    Jobs::Schedule([] {}).Complete();
    EXPECT_FALSE(blocked.isCompleted());
    gate.Set();
    blocked.Complete();
}

TEST(Jobs, ItemsRunSideBySide) {
    // Neither item can leave the latch before the other arrives, so running them one after the
    // other would hang.
    std::latch bothRunning(2);
    Jobs::ScheduleParallelFor(2, 1, [&](int) { bothRunning.arrive_and_wait(); }).Complete();
}

TEST(Jobs, WithoutWorkersAJobRunsInsideTheCallThatSchedulesIt) {
    Jobs::SetWorkerCount(0);
    std::thread::id runner;
    int inner = 0;
    Jobs::Schedule([&] {
        runner = std::this_thread::get_id();
        Jobs::Schedule([&] { ++inner; }).Complete();
    });
    // Read without completing the outer job, since it must already have run.
    EXPECT_EQ(runner, std::this_thread::get_id());
    EXPECT_EQ(inner, 1);
}

} // namespace
} // namespace orrin::test
