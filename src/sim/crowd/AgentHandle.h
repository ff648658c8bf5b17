#pragma once

#include <memory>

#include "core/containers/NativeNonSequenceSet.h"
#include "sim/crowd/Agent.h"

namespace orrin::ORCA {

using AgentSet = NativeNonSequenceSet<Agent>;

/// Names one agent of an `ORCAScene`, and may outlive both. Reading or writing through a stale one throws. What is
/// written between the scene's `GetJobContainer` and `ApplyJobContainer` is lost.
class AgentHandle {
public:
    AgentHandle() = default;
    AgentHandle(std::shared_ptr<AgentSet> array, NonSequenceSetId id) : m_ID(id), m_Array(std::move(array)) {}

    bool IsVaild() const { return m_Array && m_Array->Contains(m_ID); }
    NonSequenceSetId ArrayId() const { return m_ID; }

    Agent agent() const { return Read(); }
    float2 position() const { return Read().position; }
    float2 velocity() const { return Read().velocity; }
    float2 targetPosition() const { return Read().targetPos; }

    void SetTargetPosition(float2 target) const { Edit().targetPos = target; }
    void RefreshSchema(const AgentSchema& schema) const { Edit().schema = schema; }

    /// Removes the agent, if it is still there, and empties the handle.
    void Dispose() {
        if (m_Array) {
            m_Array->Remove(m_ID);
        }
        *this = {};
    }

private:
    const Agent& Read() const { return Deref(m_Array)[m_ID]; }
    Agent& Edit() const { return Deref(m_Array).GetValueRefrence(m_ID); }

    NonSequenceSetId m_ID;
    std::shared_ptr<AgentSet> m_Array;
};

} // namespace orrin::ORCA
