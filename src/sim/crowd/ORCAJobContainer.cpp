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

    const auto freezeBodies = [&data] {
        std::ranges::transform(data.agents, data.bodies.begin(),
                               [](const AgentEntry& entry) { return AgentBody::Of(entry.Value); });
    };
    const JobHandle prepared = Jobs::Schedule(freezeBodies, KDTree::BuildAgentTree(data.agents, data.agentTree));

    const ORCAMoveJob job{deltaTime, data.agents, data.bodies, data.agentTree, data.obstacles, data.obstacleTree};
    const auto move = [job](int index) { job.Execute(index); };
    return data.move = Jobs::ScheduleParallelFor(data.agents.length(), k_BatchSize, move, prepared);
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
