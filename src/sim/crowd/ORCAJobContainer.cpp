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
    data.move.Complete();

    const JobHandle built = data.tree.Schedule(data.agents, {data.agentTree, data.before, data.bodies});
    const ORCAMoveJob job{deltaTime,      data.agents,    data.before,      data.bodies,
                          data.agentTree, data.obstacles, data.obstacleTree};
    const auto move = [job](int index) { job.Execute(index); };
    return data.move = Jobs::ScheduleParallelFor(data.agents.length(), k_BatchSize, move, built);
}

void ORCAJobContainer::Dispose() {
    if (const std::shared_ptr<Data> data = std::exchange(m_Data, nullptr)) {
        data->Free();
    }
}

void ORCAJobContainer::Data::Free() {
    move.Complete();
    agents.Dispose();
}

} // namespace orrin::ORCA
