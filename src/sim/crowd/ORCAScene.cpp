/*
 * Owns the agents between `Init` and `Uninit`, and lends them out as a snapshot that jobs can
 * move. `GetJobContainer` fills the snapshot and `ApplyJobContainer` writes the moved agents back.
 */
#include "sim/crowd/ORCAScene.h"

namespace orrin::ORCA {
namespace {

constexpr int32_t k_InitialCapacity = 1000;

} // namespace

void ORCAScene::Init() {
    if (!m_Agents) {
        m_Agents = std::make_shared<AgentSet>(k_InitialCapacity);
        ObstaclesManager.Init();
    }
}

void ORCAScene::Uninit() {
    if (m_Agents) {
        Clear();
        m_Agents = nullptr;
        ObstaclesManager.Uninit();
    }
}

void ORCAScene::Clear() {
    if (m_Agents) {
        m_Agents->Clear();
    }
}

AgentHandle ORCAScene::CreateAgent(const AgentSchema& agentScp, float2 position, float2 targetpos) {
    AgentSet& agents = Deref(m_Agents);
    return {m_Agents,
            agents.Add({.id = ++m_AgentId, .position = position, .targetPos = targetpos, .schema = agentScp})};
}

ORCAJobContainer ORCAScene::GetJobContainer() {
    if (AgentCount() == 0) {
        return {};
    }
    std::shared_ptr<ORCAJobContainer::Data>& data = m_LastContainer.m_Data;
    // The buffers are used again only if no container handed out earlier still shares them. A
    // count of 0 means there are none yet.
    if (data.use_count() != 1) {
        data = std::make_shared<ORCAJobContainer::Data>();
    }
    data->Free();
    ObstaclesManager.GetJobContainer(data->obstacles, data->obstacleTree);
    data->agents = m_Agents->GetVaildNativeArray(AllocationKind::JobTemporary);
    data->before.resize(data->agents.size());
    data->bodies.resize(data->agents.size());
    data->agentTree.resize(2 * data->agents.size());
    return m_LastContainer;
}

void ORCAScene::ApplyJobContainer(const ORCAJobContainer& container) {
    if (m_Agents && container.IsVaild()) {
        // The array must not be read while the move is still writing to it.
        container.MoveJobHandle().Complete();
        m_Agents->SetNativeArray(container.AgentArray());
    }
}

} // namespace orrin::ORCA
