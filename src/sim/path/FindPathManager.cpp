/*
 * Moves each request from the waiting list to a scheduled job and on to its callback. `OnFrame`
 * prepares and schedules, `OnLateFrame` waits for the jobs, hands out the answers and keeps some
 * jobs for reuse.
 */
#include "sim/path/FindPathManager.h"

#include "core/logging/LOG.h"

namespace orrin::AStar {
namespace {

constexpr size_t k_MaxIdleJobs = 16;

} // namespace

void FindPathManager::FindPath(IPathGrid grid) {
    if (!grid.result) {
        ThrowNullReference();
    }
    m_WaitContionerList.push_back({std::move(grid), nullptr});
}

void FindPathManager::OnDestroyd() {
    // The running jobs are held by raw pointer, so they must end before the list that owns them is
    // emptied.
    m_Handle.Complete();
    m_FindingContionerList.clear();
}

void FindPathManager::OnFrame() {
    for (FindingContioner& request : m_WaitContionerList) {
        request.job = TakeJob();
        request.job->Prepare(request.grid);
        m_Handle = Jobs::Combine(m_Handle, Jobs::Schedule([job = request.job.get()] { job->Execute(); }));
        m_FindingContionerList.push_back(std::move(request));
    }
    m_WaitContionerList.clear();
}

void FindPathManager::OnLateFrame() {
    m_Handle.Complete();
    // All results are copied before the first callback, so a callback can already read the frame's
    // other answers.
    for (const FindingContioner& request : m_FindingContionerList) {
        *request.grid.result = request.job->result;
    }
    // By index, and taken out first: a callback that destroys the manager empties the list.
    for (size_t i = 0; i < m_FindingContionerList.size(); ++i) {
        FindingContioner request = std::move(m_FindingContionerList[i]);
        try {
            request.grid.OnFinish(request.job->isSuc);
        } catch (const std::exception& exception) {
            LOG::EXCEPTION(exception);
        }
        // If 20 requests finish with no idle jobs, 16 jobs are kept and 4 freed.
        if (m_IdleJobs.size() < k_MaxIdleJobs) {
            m_IdleJobs.push_back(std::move(request.job));
        }
    }
    m_FindingContionerList.clear();
}

std::unique_ptr<PathFindingJob> FindPathManager::TakeJob() {
    if (m_IdleJobs.empty()) {
        return std::make_unique<PathFindingJob>();
    }
    std::unique_ptr<PathFindingJob> job = std::move(m_IdleJobs.back());
    m_IdleJobs.pop_back();
    return job;
}

} // namespace orrin::AStar
