#pragma once

#include <unordered_map>
#include <vector>

#include "core/containers/HeapNonSequenceSet.h"
#include "engine/jobs/Jobs.h"
#include "world/culling/CullJob.h"
#include "world/culling/FrustumCullingHandle.h"

namespace orrin {

namespace engine {
class Transform;
}
class GameScene;

/// Tells registered objects whether the world camera sees them. They are tested in one job between `OnUpdate` and
/// `OnLateUpdate`, start as not visible, and hear only changes. Main thread only.
///
///     m_Culling = culling.AddCullObject(this, transform(), BoundsSphere(center, radius));
///     m_Culling.Release();
class FrustumCulling final : public WeakTarget {
public:
    ~FrustumCulling() { m_JobHandle.Complete(); }

    /// Only the first call since `Clear` counts. Until then registering gives an invalid handle.
    void Init(Ref<Camera> camera);
    /// Forgets the camera and every registration; a running job delivers nothing.
    void Clear();

    /// Takes the bound camera's planes and sphere again, once it has moved. Only between `Init` and `Clear`.
    void RefreshCullingParams();
    /// The layer's origin shift and cell size, which place the objects of cells in the world from the next job on.
    void SetupWorldParam(double3 worldOffset, float2 singleSceneSize);
    /// Schedules the test of every registration; what changes afterwards takes part in the next one.
    void OnUpdate();
    /// What an object throws is logged.
    void OnLateUpdate();

    /// At a place in the cell `sceneIndex`; the bound is a `BoundsSphere` or a `BoundsBox`.
    FrustumCullingHandle AddCullObject(IFrustumCullingObejct* cullingObj, int2 sceneIndex, float3 positionSS,
                                       const FrustumCullBoundInfo& localBound);
    /// The record keeps the index that the cell has now.
    FrustumCullingHandle AddCullObject(IFrustumCullingObejct* cullingObj, const GameScene& scene, float3 positionSS,
                                       const FrustumCullBoundInfo& localBound);
    /// Follows the transform's position, but not its rotation or scale, and stays put once it is destroyed.
    FrustumCullingHandle AddCullObject(IFrustumCullingObejct* cullingObj, Ref<Transform> transform,
                                       const FrustumCullBoundInfo& localBound);
    void RemoveCullObject(NonSequenceSetId index);

    int32_t Count() const { return m_TotalObjects.Count(); }
    bool Contains(NonSequenceSetId index) const { return m_TotalObjects.Contains(index); }
    bool GetCullState(NonSequenceSetId index) const { return Contains(index) && m_TotalObjects[index].CullState; }
    bool GetJobInfoCullState(NonSequenceSetId index) const;
    bool SetBounds(NonSequenceSetId index, const FrustumCullBoundInfo& localBound);
    bool SetPosition(NonSequenceSetId index, float3 positionSS);
    /// What the object throws reaches the caller.
    void RefreshCullStateImmediate(NonSequenceSetId index);

    Ref<Camera> BindCamera() const { return m_BindCamera; }
    const BoundsSphere& CullingSphere() const { return m_CullingSphere; }
    std::span<const Plane> CulingPlanes() const { return m_CullingPlanes; }

private:
    static constexpr int32_t k_InitialCapacity = 100;

    struct FrustumCullingObjectInfo {
        bool CullState = false;
        WeakPointer<IFrustumCullingObejct> CullingObject;
        /// Whether it was registered with an object, which may since have gone.
        bool HasObject = false;
    };

    FrustumCullingHandle Register(IFrustumCullingObejct* cullingObj, FrustumCullingJobInfo record);
    FrustumCullingJobInfo* FindRecord(NonSequenceSetId index);
    void Follow(NonSequenceSetId index, Ref<Transform> transform);
    CullJob MakeJob() { return {m_SingleSceneSize, m_WorldOffset, m_CullingPlanes, m_NativeObjectInfos}; }
    /// Answers whether one was running.
    bool CompleteJob();
    void Deliver(NonSequenceSetId index, bool isVisible);

    BoundsSphere m_CullingSphere;
    FrustumPlanes m_CullingPlanes;
    bool m_inited = false;
    Ref<Camera> m_BindCamera;
    HeapNonSequenceSet<FrustumCullingObjectInfo> m_TotalObjects{k_InitialCapacity};
    /// By slot of `m_TotalObjects`.
    std::vector<FrustumCullingJobInfo> m_JobInfoArray;
    std::unordered_map<NonSequenceSetId, Ref<Transform>> m_TransformObjects;
    bool m_JobRunning = false;
    JobHandle m_JobHandle;
    /// The job's copy of the records.
    std::vector<FrustumCullingJobInfo> m_NativeObjectInfos;
    double3 m_WorldOffset{};
    float2 m_SingleSceneSize{};
};

} // namespace orrin
