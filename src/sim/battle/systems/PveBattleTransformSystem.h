#pragma once

#include "engine/scene/Transform.h"
#include "sim/battle/PveBattleNativeContainer.h"
#include "sim/battle/SetEntry.h"

namespace orrin::PveBattleStatic {

class PveBattleTransformHandle {
public:
    PveBattleTransformHandle() = default;
    explicit PveBattleTransformHandle(RecordEntry<PveBattleTransformJobInfo> record) : m_Record(std::move(record)) {}

    bool IsVaild() const { return m_Record.IsVaild(); }
    NonSequenceSetId transformId() const { return m_Record.id; }

    /// These throw when there is no record.
    float3 position() const { return m_Record->position; }
    void SetPosition(float3 position) const { m_Record->position = position; }
    bool transformRotateWithJobInfo() const { return m_Record->rotateWithAgent; }
    void SetTransformRotateWithJobInfo(bool rotates) const { m_Record->rotateWithAgent = rotates; }

    /// These do nothing on a handle that is not valid. `angleSpeed` is in degrees per second.
    void SetRotation(quaternion rotation, float angleSpeed) const;
    /// A point within 0.1 changes nothing.
    void LookAt(float3 position, float angleSpeed) const;
    void Dispose() { m_Record.Dispose(); }

private:
    RecordEntry<PveBattleTransformJobInfo> m_Record;
};

/// The poses of the battle's things. Each may be bound to a transform of the scene, which takes it every frame.
/// Its operations throw outside `Init` and `Release`.
class PveBattleTransformSystem final : public IPveBattleJobSystem {
public:
    /// The transform, which may be none, is put there at once.
    PveBattleTransformHandle CreateTransformInfo(float3 pos, quaternion rot, Ref<Transform> transform);
    NonSequenceSetId AddTransformInfo(const PveBattleTransformJobInfo& transformInfo, Ref<Transform> transform);
    void RemoveTransformInfo(NonSequenceSetId id);

    /// Good until the next record is added.
    PveBattleTransformJobInfo& GetTransformInfo(NonSequenceSetId id) { return Deref(m_TotalTransforms)[id]; }
    /// Replaces the record, which a running frame then does not overwrite, and answers its new id. An unknown id is
    /// answered with itself.
    NonSequenceSetId SetTransformInfo(NonSequenceSetId id, PveBattleTransformJobInfo info);

    /// Once the frame's jobs are complete: moves the scene's transforms, but for those whose record has gone since.
    void ApplyPoses(const PveBattleNativeContainer& container) const;

private:
    void Create() override;
    void AllocContainer(PveBattleNativeContainer& container) override;
    JobHandle BeginJobSystem(PveBattleNativeContainer& container, float deltaTime, JobHandle preJobHandle) override;
    void EndJobSystem(PveBattleNativeContainer& container) override;
    void FreeContainer(PveBattleNativeContainer& container) override;
    void Release(PveBattleNativeContainer& container) override;

    /// By slot.
    std::vector<Ref<Transform>> m_Transforms;
    std::shared_ptr<NativeNonSequenceSet<PveBattleTransformJobInfo>> m_TotalTransforms;
};

} // namespace orrin::PveBattleStatic
