#pragma once

#include <memory>

#include "engine/base/memory/NativeArray.h"
#include "sim/crowd/ORCAMoveJob.h"

namespace orrin::ORCA {

/// One frame's snapshot of an `ORCAScene`. Copies share it. From `BeginMoveJob` until the move has been completed its
/// arrays belong to the jobs; a job that depends on the move may read them, and must be completed before `Dispose`.
class ORCAJobContainer {
public:
    /// False for the snapshot of an empty scene, and once any copy has been disposed. The arrays are empty then.
    bool IsVaild() const { return m_Data && m_Data->agents.isCreated(); }

    /// The tree build takes these out of slot order, so find an agent by its key.
    NativeArray<AgentEntry> AgentArray() const { return IsVaild() ? m_Data->agents : NativeArray<AgentEntry>(); }
    std::span<const AgentTreeNode> AgentTree() const { return View(&Data::agentTree); }
    std::span<const Obstacle> Obstacles() const { return View(&Data::obstacles); }
    std::span<const ObstacleTreeNode> ObstacleTree() const { return View(&Data::obstacleTree); }

    /// That of the last move.
    JobHandle MoveJobHandle() const { return m_Data ? m_Data->move : JobHandle(); }
    void SetMoveJobHandle(JobHandle handle) const { Deref(m_Data).move = handle; }

    /// Schedules the tree build and the move. Does nothing unless it is valid.
    JobHandle BeginMoveJob(float deltaTime) const;

    /// Waits for the move, and frees the snapshot.
    void Dispose();

private:
    friend class ORCAScene;

    /// The scene uses one again, with its vectors' capacity, when no container holds it any more.
    struct Data : NonCopyable {
        ~Data() { Free(); }

        void Free();

        NativeArray<AgentEntry> agents;
        KDTree::AgentTreeBuild tree;
        /// The agents as the step found them, in the tree's order.
        std::vector<AgentEntry> before;
        std::vector<AgentBody> bodies;
        std::vector<ORCAMoveJob::Scratch> scratch;
        std::vector<AgentTreeNode> agentTree;
        std::vector<Obstacle> obstacles;
        std::vector<ObstacleTreeNode> obstacleTree;
        JobHandle move;
    };

    template <class T>
    std::span<const T> View(std::vector<T> Data::*array) const {
        return IsVaild() ? std::span<const T>(*m_Data.*array) : std::span<const T>();
    }

    std::shared_ptr<Data> m_Data;
};

} // namespace orrin::ORCA
