/*
 * Keeps the poses that the jobs work on and carries them to the scene. Two stores run side by
 * side: the records in `m_TotalTransforms`, and in `m_Transforms`, under the same slot index, the
 * scene transform that each one drives, if any. Handles set only a target and a speed; the
 * entities' job turns the snapshot towards it, the end step writes the snapshot back, and
 * `ApplyPoses` moves the scene.
 */
#include "sim/battle/systems/PveBattleTransformSystem.h"

namespace orrin::PveBattleStatic {
namespace {

constexpr int32_t k_InitialCapacity = 100;
constexpr float k_MinLookDistanceSq = 0.01f;

} // namespace

void PveBattleTransformHandle::SetRotation(quaternion rotation, float angleSpeed) const {
    if (IsVaild()) {
        // The current rotation is left alone. A speed of 0 or less makes the entities' job jump to
        // the target at once.
        m_Record->targetRotation = rotation;
        m_Record->angleSpeed = angleSpeed;
    }
}

void PveBattleTransformHandle::LookAt(float3 position, float angleSpeed) const {
    // The limit is a squared distance, so 0.01 means 0.1 units. A nearer point gives no dependable
    // direction and is ignored.
    if (IsVaild() && DistanceSquared(position, m_Record->position) > k_MinLookDistanceSq) {
        SetRotation(LookRotation(position - m_Record->position), angleSpeed);
    }
}

PveBattleTransformHandle PveBattleTransformSystem::CreateTransformInfo(float3 pos, quaternion rot,
                                                                       Ref<Transform> transform) {
    return PveBattleTransformHandle({AddTransformInfo({pos, rot}, transform), m_TotalTransforms});
}

NonSequenceSetId PveBattleTransformSystem::AddTransformInfo(const PveBattleTransformJobInfo& transformInfo,
                                                            Ref<Transform> transform) {
    // Without a set the `Deref` below throws, and this test keeps the scene transform from being
    // moved before that.
    if (m_TotalTransforms && transform) {
        transform->SetPositionAndRotation(transformInfo.position, transformInfo.rotation);
    }
    const NonSequenceSetId id = Deref(m_TotalTransforms).Add(transformInfo);
    // Adding may have grown the set, so the list follows its capacity before the slot is used.
    m_Transforms.resize(m_TotalTransforms->Capacity());
    m_Transforms[id.Index] = transform;
    return id;
}

void PveBattleTransformSystem::RemoveTransformInfo(NonSequenceSetId id) {
    if (Deref(m_TotalTransforms).Remove(id)) {
        m_Transforms[id.Index] = nullptr;
    }
}

NonSequenceSetId PveBattleTransformSystem::SetTransformInfo(NonSequenceSetId id, PveBattleTransformJobInfo info) {
    // The record is removed and added again, so the caller must go on with the returned id. The
    // scene transform is taken out of the old slot, because the new record may land in another. An
    // id that is not in the set comes back unchanged.
    return Deref(m_TotalTransforms).Remove(id) ? AddTransformInfo(info, std::exchange(m_Transforms[id.Index], nullptr))
                                               : id;
}

void PveBattleTransformSystem::ApplyPoses(const PveBattleNativeContainer& container) const {
    for (const auto& [id, info] : container.TransformInfoArray) {
        // The snapshot dates from the start of the frame, so a record may have been removed since;
        // its pose is then not applied.
        if (m_TotalTransforms->Contains(id) && m_Transforms[id.Index]) {
            m_Transforms[id.Index]->SetPositionAndRotation(info.position, info.rotation);
        }
    }
}

void PveBattleTransformSystem::Create() {
    m_TotalTransforms = std::make_shared<NativeNonSequenceSet<PveBattleTransformJobInfo>>(k_InitialCapacity);
}

void PveBattleTransformSystem::AllocContainer(PveBattleNativeContainer& container) {
    container.TransformInfoArray = TakeSnapshot(Deref(m_TotalTransforms));
}

JobHandle PveBattleTransformSystem::BeginJobSystem(PveBattleNativeContainer&, float, JobHandle preJobHandle) {
    // The entities' job works the poses out, and only the main thread may hand them to the scene.
    return preJobHandle;
}

void PveBattleTransformSystem::EndJobSystem(PveBattleNativeContainer& container) {
    Deref(m_TotalTransforms).SetNativeArray(container.TransformInfoArray);
}

void PveBattleTransformSystem::FreeContainer(PveBattleNativeContainer& container) {
    container.TransformInfoArray.Dispose();
}

void PveBattleTransformSystem::Release(PveBattleNativeContainer&) {
    ClearAndDrop(m_TotalTransforms);
    m_Transforms.clear();
}

} // namespace orrin::PveBattleStatic
