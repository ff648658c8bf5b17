/*
 * Registers the fields of `AgentSchema` with the type builder, each under a name paired with its
 * member pointer.
 */
#include "sim/crowd/Agent.h"

#include "engine/scene/types/Describe.h"

namespace orrin::ORCA {

void AgentSchema::Describe(TypeBuilder<AgentSchema>& type) {
    // A field added to the struct must be added here as well to be described. `m_ObstacleFlag`
    // goes in as the raw integer, of which `needObstacle` takes only 1 as true.
    type.Field("weight", &AgentSchema::weight)
        .Field("speed", &AgentSchema::speed)
        .Field("radius", &AgentSchema::radius)
        .Field("maxNeighbors", &AgentSchema::maxNeighbors)
        .Field("neighborDist", &AgentSchema::neighborDist)
        .Field("timeHorizon", &AgentSchema::timeHorizon)
        .Field("timeHorizonObst", &AgentSchema::timeHorizonObst)
        .Field("objectType", &AgentSchema::objectType)
        .Field("objectTypeMask", &AgentSchema::objectTypeMask)
        .Field("stopMoveDist", &AgentSchema::stopMoveDist)
        .Field("m_ObstacleFlag", &AgentSchema::m_ObstacleFlag)
        .Field("AccTime", &AgentSchema::AccTime)
        .Field("DecelTime", &AgentSchema::DecelTime);
}

} // namespace orrin::ORCA
