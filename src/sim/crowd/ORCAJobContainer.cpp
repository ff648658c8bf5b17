/*
 * Runs a simulation step on the shared snapshot as two chained jobs, the tree build and then the
 * batched move, and releases the agents once the move has completed.
 */
#include "sim/crowd/ORCAJobContainer.h"

#include "sim/crowd/ORCAMoveJob.h"

namespace orrin::ORCA {
namespace {

constexpr int k_BatchSize = 8;

} // namespace

JobHandle ORCAJobContainer::BeginMoveJob(float deltaTime) const {
    if (!IsVaild()) {
        return {};
    }
    Data& data = *m_Data;
    // The previous move may still be using the buffers that the new build overwrites.
    data.move.Complete();

    const JobHandle built = data.tree.BuildAgentTree(data.agents, {data.agentTree, data.before, data.bodies});
    const ORCAMoveJob job{deltaTime,      data.agents,    data.before,      data.bodies,
                          data.agentTree, data.obstacles, data.obstacleTree};
    // Each batch has working memory of its own, which whichever thread takes it uses.
    const int count = data.agents.length();
    const int batchCount = (count + k_BatchSize - 1) / k_BatchSize;
    // Grows but never shrinks, and must happen before the span is captured, since resizing could
    // leave it dangling. 17 agents need 3 batches, the last holding one.
    data.scratch.resize(std::max(data.scratch.size(), static_cast<size_t>(batchCount)));
    const auto move = [job, count, scratch = std::span(data.scratch)](int batch) {
        for (int index = batch * k_BatchSize; index < std::min((batch + 1) * k_BatchSize, count); ++index) {
            job.Execute(index, scratch[batch]);
        }
    };
    return data.move = Jobs::ScheduleParallelFor(batchCount, 1, move, built);
}

void ORCAJobContainer::Dispose() {
    // Only this copy lets go of the data; the others keep it, but find its agents disposed.
    if (const std::shared_ptr<Data> data = std::exchange(m_Data, nullptr)) {
        data->Free();
    }
}

void ORCAJobContainer::Data::Free() {
    move.Complete();
    agents.Dispose();
}

} // namespace orrin::ORCA
