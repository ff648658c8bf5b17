/*
 * Moves the combat entities once a frame: position from the crowd agent, rotation towards the
 * target. A single job indexes the agents by slot, changes the transforms in the container's
 * snapshot in place, and lists each entity that has a transform in `PlacedObjects`, which the
 * search and collision jobs read. It therefore needs the crowd's move finished before it starts,
 * and those jobs have to wait for it.
 */
#include "sim/battle/systems/PveBattleSceneObjectSystem.h"

namespace orrin::PveBattleStatic {
namespace {

constexpr int32_t k_InitialCapacity = 500;

quaternion Turn(const PveBattleTransformJobInfo& transform, float deltaTime) {
    // Without a positive speed the turn is immediate; the negated test sends NaN this way too.
    if (transform.rotation == transform.targetRotation || !(transform.angleSpeed > 0)) {
        return transform.targetRotation;
    }
    const float3 angles = ToEuler(transform.rotation);
    const float difference = ToEuler(transform.targetRotation).y - angles.y;
    // Takes the shorter way round: from 350 to 10 degrees the difference is -340, which becomes a
    // turn of 20.
    const float turn = std::abs(difference) > 180 ? difference - std::copysign(360.0f, difference) : difference;
    const float step = transform.angleSpeed * deltaTime;
    // Only the yaw moves step by step; pitch and roll arrive with the last step, which lands
    // exactly on the target. At 90 degrees a second and 0.1 seconds a frame, a turn of 20 goes 9,
    // 9 and then the remaining 2.
    return step > std::abs(turn) ? transform.targetRotation : FromEuler(angles + float3(0, turn > 0 ? step : -step, 0));
}

/// One job for all the entities: each costs less than handing it to a worker would, and two that share a transform
/// cannot race.
struct ObjectPositionUpdateJob {
    void operator()() const {
        IndexAgents();
        for (const auto& [id, object] : container.SceneObjectArray) {
            if (PveBattleTransformJobInfo* transform = FindInSlot(container.TransformInfoArray, object.transformId)) {
                Move(object, *transform);
                container.PlacedObjects.push_back({object, transform->position});
            }
        }
    }

    void IndexAgents() const {
        // The list is kept between frames, so without this an agent that is gone would still hold
        // its entities at its old place.
        std::ranges::fill(agentPositions, std::nullopt);
        for (const auto& [id, agent] : container.ORCAContainer.AgentArray()) {
            agentPositions.resize(std::max<size_t>(agentPositions.size(), id.Index + 1));
            agentPositions[id.Index] = agent.position;
        }
    }

    void Move(const PveBattleSceneObjectJobInfo& object, PveBattleTransformJobInfo& transform) const {
        // A negative index becomes a huge unsigned one and fails the bounds test, so an entity
        // without an agent stays where it is.
        if (static_cast<size_t>(object.agentIndex) < agentPositions.size() && agentPositions[object.agentIndex]) {
            transform.position = FromXZ(*agentPositions[object.agentIndex]);
        }
        transform.rotation = Turn(transform, deltaTime);
    }

    float deltaTime;
    PveBattleNativeContainer& container;
    std::vector<std::optional<float2>>& agentPositions;
};

} // namespace

PveBattleSceneObjectHandle PveBattleSceneObjectSystem::CreateObject(NonSequenceSetId objId,
                                                                    NonSequenceSetId transformId,
                                                                    PveBattleSceneObjectJobInfo jobInfo) {
    // Whatever ids `jobInfo` came with are overwritten.
    jobInfo.objId = objId;
    jobInfo.transformId = transformId;
    return PveBattleSceneObjectHandle({Deref(m_TotalObject).Add(jobInfo), m_TotalObject});
}

void PveBattleSceneObjectSystem::Create() {
    m_TotalObject = std::make_shared<NativeNonSequenceSet<PveBattleSceneObjectJobInfo>>(k_InitialCapacity);
}

void PveBattleSceneObjectSystem::AllocContainer(PveBattleNativeContainer& container) {
    container.SceneObjectArray = TakeSnapshot(Deref(m_TotalObject));
}

JobHandle PveBattleSceneObjectSystem::BeginJobSystem(PveBattleNativeContainer& container, float deltaTime,
                                                     JobHandle preJobHandle) {
    if (!container.SceneObjectArray.isCreated()) {
        return preJobHandle;
    }
    // The container and the working memory go in by reference, so both must stay untouched until
    // the job is done.
    return Jobs::Schedule(ObjectPositionUpdateJob{deltaTime, container, m_AgentPositions}, preJobHandle);
}

void PveBattleSceneObjectSystem::EndJobSystem(PveBattleNativeContainer& container) {
    Deref(m_TotalObject).SetNativeArray(container.SceneObjectArray);
}

void PveBattleSceneObjectSystem::FreeContainer(PveBattleNativeContainer& container) {
    container.SceneObjectArray.Dispose();
    // The job only appends, so entries left here would be found twice in the next frame.
    container.PlacedObjects.clear();
}

void PveBattleSceneObjectSystem::Release(PveBattleNativeContainer&) {
    ClearAndDrop(m_TotalObject);
}

} // namespace orrin::PveBattleStatic
