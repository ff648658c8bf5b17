#pragma once

#include <functional>
#include <vector>

#include "core/app/SingletonObj.h"
#include "core/containers/NativeNonSequenceSet.h"
#include "engine/jobs/Jobs.h"
#include "engine/scene/Ref.h"
#include "world/decorations/VaildObstacleCells.h"
#include "world/decorations/WorldDecorationHandle.h"

namespace orrin {

namespace engine {
class Transform;
}

/// Tells small decorations when an obstacle covers them. They are checked in a job between `Update` and `LateUpdate`;
/// those outside the cells under the camera count as free. Main thread only.
class WorldDecorationManager : public SingletonObj<WorldDecorationManager> {
public:
    using StateChangeCallBack = std::function<void(int32_t context, bool obstructed)>;

    /// It starts obstructed, and is told so at once. `radius` is in the transform's own units.
    WorldDecorationHandle AddDecorationObject(Ref<Transform> transform, float radius, int32_t context,
                                              StateChangeCallBack callback);
    /// An obstructed one is told that it is free.
    void RemoveDecorationObject(NonSequenceSetId id);

    /// A rectangle along the world's x and z, whose centre is `center` away from the transform.
    WorldDecorationObstacleHandle AddObstacle(Ref<Transform> transform, float2 center, float2 size);
    void RemoveObstacle(NonSequenceSetId id) { m_ObstacleObjects.Remove(id); }

    /// Rasters the obstacles under the camera and schedules the check, which sees the decorations where they are now.
    void Update();
    /// Completes the check and tells each decoration whose answer has changed.
    void LateUpdate();

private:
    static constexpr int32_t k_InitialCapacity = 100;

    struct DecorationObjectInfo {
        Ref<Transform> transform;
        int32_t Context = 0;
        float LocalRadius = 0;
        bool ObstacleState = false;
    };

    struct ObstacleObjectInfo {
        Ref<Transform> transform;
        float2 center{};
        float2 size{};
    };

    /// The job's copy of a decoration: its square on the ground, and the answer.
    struct DecorationCheck {
        NonSequenceSetId id;
        float2 min;
        float2 max;
        bool isObstructed = false;
    };

    void OnCreate() override {}
    void OnRelease() override;

    void FillObstacleCells();
    void ScheduleDecorationCheck();
    /// Answers whether one was running.
    bool CompleteJob();
    void Deliver(NonSequenceSetId id, bool isObstructed);

    bool m_JobRunning = false;
    JobHandle m_JobHandle;
    NativeNonSequenceSet<DecorationObjectInfo> m_DecorationObjects{k_InitialCapacity};
    /// By slot of `m_DecorationObjects`.
    std::vector<StateChangeCallBack> m_StateChangeCallBackArray;
    std::vector<DecorationCheck> m_Checks;
    NativeNonSequenceSet<ObstacleObjectInfo> m_ObstacleObjects{k_InitialCapacity};
    VaildObstacleCells m_VaildObstacleCells;
};

} // namespace orrin
