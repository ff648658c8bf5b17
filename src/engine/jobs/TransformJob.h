#pragma once

#include <span>
#include <vector>

#include "engine/jobs/Jobs.h"
#include "engine/math/Matrix.h"
#include "engine/scene/Ref.h"

namespace orrin::engine {

class Transform;

/// What one item of a transform job sees: a copy of the pose, taken when the job was scheduled.
class TransformAccess {
public:
    /// False for a slot that was empty or whose transform was destroyed; it reads as the origin and takes no write.
    bool isValid() const { return m_IsValid; }

    /// A write changes only the value that it names; the others stay as they were copied.
    float3 position() const { return m_World.position; }
    void SetPosition(float3 position) { Write(m_World.position, position, m_PositionSpace, Space::World); }
    quaternion rotation() const { return m_World.rotation; }
    void SetRotation(quaternion rotation) { Write(m_World.rotation, rotation, m_RotationSpace, Space::World); }

    float3 localPosition() const { return m_Local.position; }
    void SetLocalPosition(float3 position) { Write(m_Local.position, position, m_PositionSpace, Space::Local); }
    quaternion localRotation() const { return m_Local.rotation; }
    void SetLocalRotation(quaternion rotation) { Write(m_Local.rotation, rotation, m_RotationSpace, Space::Local); }

    const float4x4& localToWorldMatrix() const { return m_LocalToWorld; }
    float4x4 worldToLocalMatrix() const { return Inverse(m_LocalToWorld); }

private:
    friend class TransformAccessArray;

    /// In which a value was last written.
    enum class Space : uint8_t { None, World, Local };

    struct Pose {
        float3 position{};
        quaternion rotation;
    };

    template <class T>
    void Write(T& field, T value, Space& written, Space space) {
        if (m_IsValid) {
            field = value;
            written = space;
        }
    }

    void CopyFrom(Ref<Transform> transform);
    void Apply() const;

    float4x4 m_LocalToWorld = k_IdentityMatrix;
    Pose m_World;
    Pose m_Local;
    Ref<Transform> m_Transform;
    bool m_IsValid = false;
    Space m_PositionSpace = Space::None;
    Space m_RotationSpace = Space::None;
};

/// The transforms that a job works on, by slot. Main thread only.
///
///     m_Slots.SetTransforms(m_Transforms);
///     m_Job = m_Slots.Schedule([targets](int slot, TransformAccess& pose) { pose.SetPosition(targets[slot]); });
///     ...
///     m_Job.Complete(); // moves the transforms
///
/// The slots may be changed while a job runs, which goes on with the old ones. Scheduling again, disposing and
/// destroying complete it first.
class TransformAccessArray : NonCopyable {
public:
    explicit TransformAccessArray(int capacity = 0);
    ~TransformAccessArray();

    int length() const { return static_cast<int>(m_Transforms.size()); }
    int capacity() const { return static_cast<int>(m_Transforms.capacity()); }

    /// A slot may be empty.
    void Add(Ref<Transform> transform) { m_Transforms.push_back(transform); }
    void SetTransforms(std::span<const Ref<Transform>> transforms);

    /// Frees the slots. The array can be filled again.
    void Dispose();

    /// Calls `body(slot, TransformAccess&)` on the workers for every slot, valid or not. The written poses reach the
    /// scene, in the order of the slots, when the handle or one that depends on it is completed.
    template <class Body>
    JobHandle Schedule(Body body, JobHandle dependency = {}) {
        TransformAccess* const poses = CopyPoses();
        const auto runSlot = [poses, body = std::move(body)](int slot) { body(slot, poses[slot]); };
        m_Job = detail::SubmitParallelFor(length(), k_BatchSize, runSlot, dependency, {ApplyPoses, this});
        return m_Job;
    }

    /// The same, completed before it returns.
    template <class Body>
    void Run(Body body) {
        Schedule(std::move(body)).Complete();
    }

private:
    static constexpr int k_BatchSize = 32;

    TransformAccess* CopyPoses();
    static void ApplyPoses(void* array);

    std::vector<Ref<Transform>> m_Transforms;
    std::vector<TransformAccess> m_Poses;
    JobHandle m_Job;
};

} // namespace orrin::engine
