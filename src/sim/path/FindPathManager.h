#pragma once

#include "core/app/SingletonMono.h"
#include "engine/jobs/Jobs.h"
#include "sim/path/PathFindingJob.h"

namespace orrin::AStar {

/// Serves grid searches as jobs: the requests that are waiting at its update are answered, in their order, in the same
/// frame's late update. When it is destroyed, open requests get no answer. Main thread only.
class FindPathManager : public SingletonMono<FindPathManager> {
public:
    void FindPath(IPathGrid grid);

private:
    struct FindingContioner {
        IPathGrid grid;
        /// Null while the request waits.
        std::unique_ptr<PathFindingJob> job;
    };

    void OnAwake() override {}
    void OnDestroyd() override;
    void OnFrame() override;
    void OnLateFrame() override;

    std::unique_ptr<PathFindingJob> TakeJob();

    JobHandle m_Handle;
    std::vector<FindingContioner> m_WaitContionerList;
    std::vector<FindingContioner> m_FindingContionerList;
    /// Each holds several arrays of a grid's size, so only a few are kept.
    std::vector<std::unique_ptr<PathFindingJob>> m_IdleJobs;
};

} // namespace orrin::AStar
