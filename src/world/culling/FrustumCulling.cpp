/*
 * Tells registered objects when they enter or leave the camera's view. The registry and
 * `m_JobInfoArray` share slot numbers. `OnUpdate` copies the records and starts a parallel job on
 * the copy, and `OnLateUpdate` waits for it and delivers the changes on the calling thread.
 * `RefreshCullStateImmediate` tests a single object at once, without the job.
 */
#include "world/culling/FrustumCulling.h"

#include "core/logging/LOG.h"
#include "engine/scene/Transform.h"
#include "world/scenes/GameScene.h"

namespace orrin {
namespace {

constexpr int k_RecordsPerBatch = 32;

} // namespace

void FrustumCulling::Init(Ref<Camera> camera) {
    // Further calls are ignored until `Clear`, so a different camera needs a `Clear` first.
    if (!std::exchange(m_inited, true)) {
        m_BindCamera = camera;
        RefreshCullingParams();
    }
}

void FrustumCulling::Clear() {
    // The job must end before the records it works on are freed.
    CompleteJob();
    m_inited = false;
    m_BindCamera = nullptr;
    m_TotalObjects.Clear();
    m_JobInfoArray.clear();
    m_TransformObjects.clear();
    m_NativeObjectInfos.clear();
}

void FrustumCulling::RefreshCullingParams() {
    FrustumCullUtil::GetCullingParams(m_BindCamera, m_CullingPlanes, m_CullingSphere);
}

// Both values place records that belong to a cell: with cells of 100 by 100, cell (2, 3) starts at
// the offset plus (200, 0, 300). Records that follow a transform are already in world space and
// use neither.
void FrustumCulling::SetupWorldParam(double3 worldOffset, float2 singleSceneSize) {
    m_WorldOffset = worldOffset;
    m_SingleSceneSize = singleSceneSize;
}

void FrustumCulling::OnUpdate() {
    // After a skipped late update the old results are dropped: the new job finds the same changes.
    CompleteJob();
    if (m_TotalObjects.Count() == 0) {
        return;
    }
    for (const auto& [index, transform] : m_TransformObjects) {
        Follow(index, transform);
    }
    // The copy lets objects be added, moved or removed while the job runs. It also starts with
    // clear change flags, since the job sets them in the copy alone.
    m_NativeObjectInfos = m_JobInfoArray;
    // Each index touches only its own record, so the batches need no lock.
    m_JobHandle = Jobs::ScheduleParallelFor(static_cast<int>(m_NativeObjectInfos.size()), k_RecordsPerBatch,
                                            [job = MakeJob()](int index) { job.Execute(index); });
    m_JobRunning = true;
}

void FrustumCulling::OnLateUpdate() {
    if (!CompleteJob()) {
        return;
    }
    // An object may clear the registry, or start the next job, which takes the copy over.
    for (size_t i = 0; !m_JobRunning && i < m_NativeObjectInfos.size(); ++i) {
        const FrustumCullingJobInfo& record = m_NativeObjectInfos[i];
        // The registration may have been removed since the copy was made, perhaps by an object
        // told earlier in this loop.
        if (!record.CullStateChanged || !Contains(record.CacheIndex)) {
            continue;
        }
        try {
            // An exception from one object must not keep the others from hearing of their change.
            Deliver(record.CacheIndex, record.CullState);
        } catch (const std::exception& exception) {
            LOG::EXCEPTION(exception);
        }
    }
}

bool FrustumCulling::CompleteJob() {
    m_JobHandle.Complete();
    return std::exchange(m_JobRunning, false);
}

void FrustumCulling::Deliver(NonSequenceSetId index, bool isVisible) {
    // The state is stored before the object is told, so a callback that throws is not repeated for
    // the same change.
    m_JobInfoArray[index.Index].CullState = isVisible;
    FrustumCullingObjectInfo& info = m_TotalObjects[index];
    info.CullState = isVisible;
    if (IFrustumCullingObejct* object = info.CullingObject.get()) {
        // Nothing may use `info` after this call, since the object can add or remove registrations
        // and so move the storage.
        object->OnFrustumCullingChanged(isVisible);
    } else if (info.HasObject) {
        // An object was given at registration but is gone now, so its slot is freed. A
        // registration made without an object stays, and its state can be asked for through
        // `GetJobInfoCullState`.
        RemoveCullObject(index);
    }
}

FrustumCullingHandle FrustumCulling::AddCullObject(IFrustumCullingObejct* cullingObj, int2 sceneIndex,
                                                   float3 positionSS, const FrustumCullBoundInfo& localBound) {
    return Register(cullingObj, {.SceneIndex = sceneIndex, .PositonSS = positionSS, .m_LocalBoundInfo = localBound});
}

FrustumCullingHandle FrustumCulling::AddCullObject(IFrustumCullingObejct* cullingObj, const GameScene& scene,
                                                   float3 positionSS, const FrustumCullBoundInfo& localBound) {
    return AddCullObject(cullingObj, scene.Index(), positionSS, localBound);
}

FrustumCullingHandle FrustumCulling::AddCullObject(IFrustumCullingObejct* cullingObj, Ref<Transform> transform,
                                                   const FrustumCullBoundInfo& localBound) {
    // Before the transform is read: an uninitialised registry answers any call with an invalid handle.
    if (!m_inited) {
        return {};
    }
    const FrustumCullingHandle handle = Register(
        cullingObj, {.PositonSS = transform->position(), .CullWithTransform = true, .m_LocalBoundInfo = localBound});
    m_TransformObjects.emplace(handle.CacheIndex(), transform);
    return handle;
}

FrustumCullingHandle FrustumCulling::Register(IFrustumCullingObejct* cullingObj, FrustumCullingJobInfo record) {
    if (!m_inited) {
        return {};
    }
    record.CacheIndex = m_TotalObjects.Add({.CullingObject = cullingObj, .HasObject = cullingObj != nullptr});
    m_JobInfoArray.resize(m_TotalObjects.UsedBufferLength());
    // A new record counts as not visible. An object in view is therefore told so after its first
    // test, while one out of view hears nothing until it enters.
    m_JobInfoArray[record.CacheIndex.Index] = record;
    return {this, record.CacheIndex};
}

void FrustumCulling::RemoveCullObject(NonSequenceSetId index) {
    if (m_TotalObjects.Remove(index)) {
        // The emptied record has no valid id, so the job skips the slot until it is used again.
        m_JobInfoArray[index.Index] = {};
        m_TransformObjects.erase(index);
    }
}

// The pointer holds only until the next registration, which may resize the array.
FrustumCullingJobInfo* FrustumCulling::FindRecord(NonSequenceSetId index) {
    return Contains(index) ? &m_JobInfoArray[index.Index] : nullptr;
}

bool FrustumCulling::GetJobInfoCullState(NonSequenceSetId index) const {
    return Contains(index) && m_JobInfoArray[index.Index].CullState;
}

// A job that is already running keeps the old bounds, and the next copy picks up the new ones. An
// unknown id changes nothing and answers false.
bool FrustumCulling::SetBounds(NonSequenceSetId index, const FrustumCullBoundInfo& localBound) {
    FrustumCullingJobInfo* record = FindRecord(index);
    if (record) {
        record->m_LocalBoundInfo = localBound;
    }
    return record != nullptr;
}

bool FrustumCulling::SetPosition(NonSequenceSetId index, float3 positionSS) {
    FrustumCullingJobInfo* record = FindRecord(index);
    if (record) {
        record->PositonSS = positionSS;
    }
    return record != nullptr;
}

void FrustumCulling::Follow(NonSequenceSetId index, Ref<Transform> transform) {
    // Once its transform is destroyed, a record keeps its last position.
    if (transform) {
        m_JobInfoArray[index.Index].PositonSS = transform->position();
    }
}

void FrustumCulling::RefreshCullStateImmediate(NonSequenceSetId index) {
    const FrustumCullingJobInfo* record = FindRecord(index);
    if (!record) {
        return;
    }
    if (record->CullWithTransform) {
        // The stored position dates from the last update, so it is read afresh. `record` points
        // into the same array and sees the new value.
        Follow(index, m_TransformObjects.at(index));
    }
    if (const bool isVisible = MakeJob().CullObject(*record); isVisible != record->CullState) {
        Deliver(index, isVisible);
    }
}

} // namespace orrin
