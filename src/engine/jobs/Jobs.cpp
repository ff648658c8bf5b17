#include "engine/jobs/Jobs.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Error.h"
#include "engine/jobs/Workers.h"

namespace orrin::engine {
namespace detail {

/// A job from its scheduling until it is retired: when it has run, its epilogue has been called, and its dependencies
/// are retired. The node then gets a new version, which makes the handles to it read as complete, and is used again.
struct JobNode {
    static constexpr size_t k_CacheLine = 64;
    static constexpr int k_SharesOfRest = 8;

    enum class State { Blocked, Ready, Ending, Finished };

    /// That `dependent` comes after `dependency`. Lives in the former, and is listed in the latter.
    struct Edge {
        JobHandle dependency;
        JobNode* dependent = nullptr;
        Edge* next = nullptr;
    };

    uint64_t version = 0;
    State state = State::Blocked;
    JobWork work;
    JobEpilogue epilogue;
    std::array<Edge, 2> edges;
    Edge* dependents = nullptr;
    int unfinishedDependencies = 0;
    int unretiredDependencies = 0;
    int runnerCount = 0;
    alignas(std::max_align_t) std::byte callable[k_MaxJobSize];
    /// The only field that is written without the scheduler's lock.
    alignas(k_CacheLine) std::atomic<int64_t> nextIndex = 0;

    /// Takes many batches at a time while many are left, since threads slow each other down over the counter, and
    /// single ones towards the end, so that they all end together.
    void RunBatches() {
        while (true) {
            const int64_t batchesLeft = (work.count - nextIndex.load(std::memory_order_relaxed)) / work.batchSize;
            const int64_t share = std::max<int64_t>(batchesLeft / k_SharesOfRest, 1) * work.batchSize;
            const int64_t begin = nextIndex.fetch_add(share, std::memory_order_relaxed);
            if (begin >= work.count) {
                return;
            }
            work.run(callable, static_cast<int>(begin), static_cast<int>(std::min<int64_t>(begin + share, work.count)));
        }
    }

    bool hasBatchToSpare() const { return nextIndex + work.batchSize < work.count; }
};

/// The graph of jobs, under one lock. It is taken when a thread joins or leaves a job, not for each batch.
class JobScheduler {
public:
    static JobScheduler& Instance() {
        static Immortal<JobScheduler> scheduler;
        return *scheduler;
    }

    JobHandle Submit(const JobWork& work, void* callable, std::array<JobHandle, 2> dependencies, JobEpilogue epilogue) {
        Lock lock(m_Mutex);
        JobNode& node = TakeNode();
        if (work.count > 0) {
            work.moveTo(callable, node.callable);
        }
        node.state = State::Blocked;
        node.work = work;
        node.epilogue = epilogue;
        node.nextIndex = 0;
        for (size_t i = 0; i < dependencies.size(); ++i) {
            Link(node, node.edges[i], dependencies[i]);
        }

        const JobHandle handle(&node, node.version);
        if (node.unfinishedDependencies == 0) {
            Unblock(node);
        }
        if (m_WorkerLimit == 0) {
            RunReadyJobs(lock);
        }
        return handle;
    }

    void Complete(JobHandle handle) {
        Lock lock(m_Mutex);
        Complete(handle, lock);
    }

    bool IsFinished(JobHandle handle) {
        const Lock lock(m_Mutex);
        return !IsLive(handle) || handle.m_Node->state == State::Finished;
    }

    int workerLimit() const { return m_WorkerLimit; }
    void SetWorkerLimit(int limit) { m_WorkerLimit = limit; }

private:
    using Lock = std::unique_lock<std::mutex>;
    using State = JobNode::State;

    /// More than a frame has in flight, so that the first block usually stays the only one.
    static constexpr size_t k_NodesPerBlock = 64;
    /// The last batch of a job tends to end sooner than a sleeping thread could be woken.
    static constexpr int k_YieldsBeforeSleep = 32;

    static bool IsLive(JobHandle handle) { return handle.m_Node && handle.m_Node->version == handle.m_Version; }

    JobNode& TakeNode() {
        if (m_FreeNodes.empty()) {
            for (JobNode& node : *m_Blocks.emplace_back(std::make_unique<std::array<JobNode, k_NodesPerBlock>>())) {
                m_FreeNodes.push_back(&node);
            }
            m_ReadyNodes.reserve(m_Blocks.size() * k_NodesPerBlock);
        }
        JobNode& node = *m_FreeNodes.back();
        m_FreeNodes.pop_back();
        return node;
    }

    static void Link(JobNode& node, JobNode::Edge& edge, JobHandle dependency) {
        edge = {dependency, &node};
        if (IsLive(dependency)) {
            edge.next = std::exchange(dependency.m_Node->dependents, &edge);
            ++node.unretiredDependencies;
            node.unfinishedDependencies += dependency.m_Node->state == State::Finished ? 0 : 1;
        }
    }

    void Unblock(JobNode& node) {
        if (node.work.count == 0) {
            Finish(node);
            return;
        }
        node.state = State::Ready;
        m_ReadyNodes.push_back(&node);
        StartWorker();
    }

    void Finish(JobNode& node) {
        node.state = State::Finished;
        for (const JobNode::Edge* edge = node.dependents; edge; edge = edge->next) {
            if (--edge->dependent->unfinishedDependencies == 0) {
                Unblock(*edge->dependent);
            }
        }
        TryRetire(node);
        ++m_FinishCount;
        m_Finished.notify_all();
    }

    void TryRetire(JobNode& node) {
        if (node.state != State::Finished || node.epilogue.call || node.unretiredDependencies > 0) {
            return;
        }
        ++node.version;
        m_FreeNodes.push_back(&node);
        for (const JobNode::Edge* edge = std::exchange(node.dependents, nullptr); edge; edge = edge->next) {
            --edge->dependent->unretiredDependencies;
            TryRetire(*edge->dependent);
        }
    }

    void StartWorker() {
        if (m_WorkerCount < m_WorkerLimit) {
            ++m_WorkerCount;
            Workers::Start([] { Instance().Work(); });
        }
    }

    void Work() {
        Lock lock(m_Mutex);
        RunReadyJobs(lock);
        --m_WorkerCount;
    }

    void RunReadyJobs(Lock& lock) {
        while (!m_ReadyNodes.empty()) {
            JobNode& node = *m_ReadyNodes.front();
            // Each worker calls the next, so the thread that schedules pays for waking only one.
            if (node.hasBatchToSpare()) {
                StartWorker();
            }
            Run(node, lock);
        }
    }

    /// Takes a share of a ready job. The last thread to leave it finishes it.
    void Run(JobNode& node, Lock& lock) {
        ++node.runnerCount;
        lock.unlock();
        node.RunBatches();
        lock.lock();
        if (std::exchange(node.state, State::Ending) == State::Ready) {
            std::erase(m_ReadyNodes, &node);
        }
        if (--node.runnerCount == 0) {
            // What the job captured may do anything as it dies, even complete another job.
            lock.unlock();
            node.work.destroy(node.callable);
            lock.lock();
            Finish(node);
        }
    }

    /// Helps only with what the handle depends on: an unrelated job might be a long one.
    void Complete(JobHandle handle, Lock& lock) {
        for (size_t i = 0; IsLive(handle) && i < handle.m_Node->edges.size(); ++i) {
            Complete(handle.m_Node->edges[i].dependency, lock);
        }
        while (IsLive(handle) && handle.m_Node->state != State::Finished) {
            if (handle.m_Node->state == State::Ready) {
                Run(*handle.m_Node, lock);
            } else {
                AwaitAnyFinish(lock);
            }
        }
        if (IsLive(handle) && handle.m_Node->epilogue.call) {
            const JobEpilogue epilogue = std::exchange(handle.m_Node->epilogue, {});
            TryRetire(*handle.m_Node);
            lock.unlock();
            epilogue.call(epilogue.context);
            lock.lock();
        }
    }

    void AwaitAnyFinish(Lock& lock) {
        const auto hasFinished = [this, before = m_FinishCount.load()] { return m_FinishCount != before; };
        lock.unlock();
        for (int i = 0; i < k_YieldsBeforeSleep && !hasFinished(); ++i) {
            std::this_thread::yield();
        }
        lock.lock();
        m_Finished.wait(lock, hasFinished);
    }

    std::mutex m_Mutex;
    std::condition_variable m_Finished;
    std::atomic<uint64_t> m_FinishCount = 0;
    std::vector<std::unique_ptr<std::array<JobNode, k_NodesPerBlock>>> m_Blocks;
    std::vector<JobNode*> m_FreeNodes;
    /// The oldest first.
    std::vector<JobNode*> m_ReadyNodes;
    int m_WorkerCount = 0;
    std::atomic<int> m_WorkerLimit = Workers::DefaultCount();
};

JobHandle Submit(const JobWork& work, void* callable, JobHandle dependency, JobEpilogue epilogue) {
    if (work.count < 0 || (work.count > 0 && work.batchSize < 1)) {
        throw ArgumentOutOfRangeError("A job needs a count of 0 or more, and a batch size of 1 or more.");
    }
    return JobScheduler::Instance().Submit(work, callable, {dependency}, epilogue);
}

} // namespace detail

void JobHandle::Complete() const {
    detail::JobScheduler::Instance().Complete(*this);
}

bool JobHandle::isCompleted() const {
    return detail::JobScheduler::Instance().IsFinished(*this);
}

namespace Jobs {

JobHandle Combine(JobHandle a, JobHandle b) {
    return detail::JobScheduler::Instance().Submit({}, nullptr, {a, b}, {});
}

JobHandle Combine(std::span<const JobHandle> handles) {
    if (handles.size() <= 1) {
        return handles.empty() ? JobHandle() : handles.front();
    }
    // By halves, since completing recurses as deep as the graph is.
    const size_t half = handles.size() / 2;
    return Combine(Combine(handles.first(half)), Combine(handles.subspan(half)));
}

int workerCount() {
    return detail::JobScheduler::Instance().workerLimit();
}

void SetWorkerCount(int count) {
    detail::JobScheduler::Instance().SetWorkerLimit(std::max(count, 0));
}

} // namespace Jobs

} // namespace orrin::engine
