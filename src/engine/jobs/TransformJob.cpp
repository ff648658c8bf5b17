/*
 * Carries poses from the scene to a job and back. Scheduling copies each slot into `m_Poses`, the
 * job's items work on those copies, and its epilogue, `ApplyPoses`, puts the written values into
 * the live transforms. Whatever resizes or frees the copies completes `m_Job` first.
 */
#include "engine/jobs/TransformJob.h"

#include "engine/scene/Transform.h"

namespace orrin::engine {

void TransformAccess::CopyFrom(Ref<Transform> transform) {
    const Transform* source = transform.get();
    if (!source) {
        *this = {};
        return;
    }
    m_LocalToWorld = source->localToWorldMatrix();
    m_World = {source->position(), source->rotation()};
    m_Local = {source->localPosition(), source->localRotation()};
    m_Transform = transform;
    m_IsValid = true;
    m_PositionSpace = m_RotationSpace = Space::None;
}

void TransformAccess::Apply() const {
    // Looked up again, since the transform may be gone by now; its writes are then dropped.
    Transform* target = m_Transform.get();
    if (!target) {
        return;
    }
    if (m_PositionSpace == Space::World) {
        target->SetPosition(m_World.position);
    } else if (m_PositionSpace == Space::Local) {
        target->SetLocalPosition(m_Local.position);
    }
    if (m_RotationSpace == Space::World) {
        target->SetRotation(m_World.rotation);
    } else if (m_RotationSpace == Space::Local) {
        target->SetLocalRotation(m_Local.rotation);
    }
}

TransformAccessArray::TransformAccessArray(int capacity) {
    m_Transforms.reserve(std::max(capacity, 0));
}

TransformAccessArray::~TransformAccessArray() {
    // The epilogue holds a bare pointer to this array.
    m_Job.Complete();
}

void TransformAccessArray::SetTransforms(std::span<const Ref<Transform>> transforms) {
    m_Transforms.assign(transforms.begin(), transforms.end());
}

void TransformAccessArray::Dispose() {
    m_Job.Complete();
    // A new vector, since `clear` would keep the capacity.
    m_Transforms = std::vector<Ref<Transform>>();
    m_Poses = std::vector<TransformAccess>();
}

TransformAccess* TransformAccessArray::CopyPoses() {
    // Comes first: it applies the last job's writes, which the new copies must include, and
    // `resize` may move the poses its items point to.
    m_Job.Complete();
    m_Poses.resize(m_Transforms.size());
    for (size_t slot = 0; slot < m_Poses.size(); ++slot) {
        m_Poses[slot].CopyFrom(m_Transforms[slot]);
    }
    return m_Poses.data();
}

void TransformAccessArray::ApplyPoses(void* array) {
    for (const TransformAccess& pose : static_cast<TransformAccessArray*>(array)->m_Poses) {
        pose.Apply();
    }
}

} // namespace orrin::engine
