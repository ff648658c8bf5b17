#pragma once

// Work for the other cores.
//
//     const JobHandle tree = Jobs::Schedule([agents, nodes] { BuildTree(agents, nodes); });
//     m_Move = Jobs::ScheduleParallelFor(agents.length(), 8, [job](int index) { job.Execute(index); }, tree);
//     ...
//     m_Move.Complete();
//
// A job gets a copy of its callable. It may log, but never touches the scene, and nobody else touches what it works on
// until its handle has been completed. What it throws is reported to the console, and the other items and the jobs that
// depend on it run all the same. Scheduling returns at once and, once warm, allocates nothing.

#include <algorithm>
#include <functional>
#include <new>
#include <span>
#include <utility>

#include "engine/base/app/Console.h"

namespace orrin::engine {

namespace detail {
struct JobNode;
class JobScheduler;
} // namespace detail

/// Stands for a job and all that it depends on. Copy it freely; a default one is complete.
class JobHandle {
public:
    JobHandle() = default;

    /// Waits for the job, lending a hand with it and its dependencies. May be repeated, on any copy. Main thread only
    /// if a transform job is among them.
    void Complete() const;

    /// Whether `Complete` would not have to wait.
    bool isCompleted() const;

private:
    friend class detail::JobScheduler;

    JobHandle(detail::JobNode* node, uint64_t version) : m_Node(node), m_Version(version) {}

    detail::JobNode* m_Node = nullptr;
    uint64_t m_Version = 0;
};

namespace detail {

inline constexpr size_t k_MaxJobSize = 1024;

/// A job without its type. One without items needs no callable.
struct JobWork {
    int count = 0;
    int batchSize = 1;
    void (*moveTo)(void* callable, void* storage) = nullptr;
    void (*run)(const void* callable, int begin, int end) = nullptr;
    void (*destroy)(void* callable) = nullptr;
};

/// Called once the job has run, by the first `Complete` that covers it.
struct JobEpilogue {
    void (*call)(void* context) = nullptr;
    void* context = nullptr;
};

JobHandle Submit(const JobWork& work, void* callable, JobHandle dependency, JobEpilogue epilogue);

template <class Body>
JobHandle SubmitParallelFor(int count, int batchSize, Body body, JobHandle dependency, JobEpilogue epilogue = {}) {
    static_assert(sizeof(Body) <= k_MaxJobSize, "Let a job this large refer to its data.");
    static_assert(alignof(Body) <= alignof(std::max_align_t));
    const JobWork work{
        .count = count,
        .batchSize = batchSize,
        .moveTo = [](void* callable, void* storage) { new (storage) Body(std::move(*static_cast<Body*>(callable))); },
        .run =
            [](const void* callable, int begin, int end) {
                for (int index = begin; index < end; ++index) {
                    RunGuarded([&] { (*static_cast<const Body*>(callable))(index); });
                }
            },
        .destroy = [](void* callable) { static_cast<Body*>(callable)->~Body(); }};
    return Submit(work, &body, dependency, epilogue);
}

} // namespace detail

namespace Jobs {

/// Calls `body(index)` for each index below `count`, which may be 0. Threads share them out in whole batches.
template <class Body>
JobHandle ScheduleParallelFor(int count, int batchSize, Body body, JobHandle dependency = {}) {
    return detail::SubmitParallelFor(count, batchSize, std::move(body), dependency);
}

/// Calls `body()` once.
template <class Body>
JobHandle Schedule(Body body, JobHandle dependency = {}) {
    return ScheduleParallelFor(
        1, 1, [body = std::move(body)](int) { body(); }, dependency);
}

/// Sorts the list as it is once `dependency` has run; `less` is a strict weak order. The list must outlive the job.
template <class List, class Less = std::less<>>
JobHandle ScheduleSort(List& list, JobHandle dependency = {}, Less less = {}) {
    return Schedule([&list, less] { std::sort(list.begin(), list.end(), less); }, dependency);
}

JobHandle Combine(JobHandle a, JobHandle b);
JobHandle Combine(std::span<const JobHandle> handles);

/// The most threads that run jobs, besides those that wait for one; by default, one for each core but the first. With 0
/// there are none, and a job runs inside the call that schedules it.
int workerCount();
void SetWorkerCount(int count);

} // namespace Jobs

} // namespace orrin::engine
