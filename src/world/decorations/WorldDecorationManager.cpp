/*
 * Finds which decorations stand under an obstacle and calls back those whose state changes.
 * `Update` rasters the obstacles into the cells, copies the square of each decoration that has a
 * transform into `m_Checks`, and starts a job that writes an answer beside each; `LateUpdate`
 * waits for it and delivers. Until then the cells and the checks belong to the job, so both are
 * touched only after `CompleteJob`. The sets may change meanwhile, because the job reads neither
 * of them and results are matched by id.
 */
#include "world/decorations/WorldDecorationManager.h"

#include "core/util/OrrinExtCamera.h"
#include "engine/scene/Transform.h"
#include "world/camera/CameraManager.h"

namespace orrin {
namespace {

constexpr int k_ChecksPerBatch = 64;

} // namespace

// The late update comes first: it completes the job, which may still be reading the cells, and
// delivers its results while the callbacks are there.
void WorldDecorationManager::OnRelease() {
    // The sets are emptied even if a callback throws.
    RunGuarded([this] { LateUpdate(); });
    m_ObstacleObjects.Clear();
    m_DecorationObjects.Clear();
    std::exchange(m_StateChangeCallBackArray, {});
}

WorldDecorationHandle WorldDecorationManager::AddDecorationObject(Ref<Transform> transform, float radius,
                                                                  int32_t context, StateChangeCallBack callback) {
    if (callback) {
        // Called before anything is stored, so a callback that throws leaves no registration
        // behind.
        callback(context, true);
    }
    const NonSequenceSetId id = m_DecorationObjects.Add({transform, context, radius, true});
    // The set may have grown; sizing by its capacity gives each slot a place for its callback.
    m_StateChangeCallBackArray.resize(m_DecorationObjects.Capacity());
    m_StateChangeCallBackArray[id.Index] = std::move(callback);
    return {id, this};
}

void WorldDecorationManager::RemoveDecorationObject(NonSequenceSetId id) {
    DecorationObjectInfo info;
    if (!m_DecorationObjects.Remove(id, info)) {
        return;
    }
    // Taken out before the call, because the callback may add a decoration that reuses the slot.
    const StateChangeCallBack callback = std::exchange(m_StateChangeCallBackArray[id.Index], nullptr);
    if (info.ObstacleState && callback) {
        callback(info.Context, false);
    }
}

WorldDecorationObstacleHandle WorldDecorationManager::AddObstacle(Ref<Transform> transform, float2 center,
                                                                  float2 size) {
    return {m_ObstacleObjects.Add({transform, center, size}), this};
}

void WorldDecorationManager::Update() {
    // After a skipped late update the old results are dropped: the new job finds the same changes.
    CompleteJob();
    FillObstacleCells();
    ScheduleDecorationCheck();
    m_JobRunning = true;
}

void WorldDecorationManager::FillObstacleCells() {
    const Rect view = OrrinExtUtil::GetViewRect(CameraManager::Instance().mainCamera, 0);
    m_VaildObstacleCells.Reset(ObstacleCell::PositionToCellIndex(view.min()),
                               ObstacleCell::PositionToCellIndex(view.max()));
    for (const auto& [id, obstacle] : m_ObstacleObjects) {
        if (obstacle.transform) {
            const float2 center = obstacle.center + XZ(obstacle.transform->position());
            m_VaildObstacleCells.AddObstacle(center - obstacle.size * 0.5f, center + obstacle.size * 0.5f);
        }
    }
}

void WorldDecorationManager::ScheduleDecorationCheck() {
    m_Checks.clear();
    for (const auto& [id, decoration] : m_DecorationObjects) {
        if (const Transform* transform = decoration.transform.get()) {
            const float3 scale = transform->lossyScale();
            // A circle under uneven scale is taken at its wider side: 0.5 with a scale of (2, 9,
            // -3) gives 1.5, and the height does not count.
            const float radius = decoration.LocalRadius * Max(std::abs(scale.x), std::abs(scale.z));
            const float2 center = XZ(transform->position());
            m_Checks.push_back({id, center - radius, center + radius});
        }
    }
    // The pointers hold only while `m_Checks` is not resized. Each index writes just its own
    // answer, so the batches need no lock.
    const auto check = [checks = m_Checks.data(), cells = &m_VaildObstacleCells](int index) {
        checks[index].isObstructed = cells->IsObstacle(checks[index].min, checks[index].max);
    };
    m_JobHandle = Jobs::ScheduleParallelFor(static_cast<int>(m_Checks.size()), k_ChecksPerBatch, check);
}

bool WorldDecorationManager::CompleteJob() {
    m_JobHandle.Complete();
    return std::exchange(m_JobRunning, false);
}

void WorldDecorationManager::LateUpdate() {
    if (!CompleteJob()) {
        return;
    }
    // A callback may start the next job, which takes the checks over.
    for (size_t i = 0; !m_JobRunning && i < m_Checks.size(); ++i) {
        Deliver(m_Checks[i].id, m_Checks[i].isObstructed);
    }
}

void WorldDecorationManager::Deliver(NonSequenceSetId id, bool isObstructed) {
    if (!m_DecorationObjects.Contains(id)) {
        return;
    }
    DecorationObjectInfo& info = m_DecorationObjects[id];
    // The new state is stored before the callback runs, so a removal from inside it knows whether
    // to send a final false.
    if (std::exchange(info.ObstacleState, isObstructed) == isObstructed) {
        return;
    }
    // A copy, since it may remove its decoration or add others.
    if (const StateChangeCallBack callback = m_StateChangeCallBackArray[id.Index]) {
        callback(int32_t{info.Context}, isObstructed);
    }
}

} // namespace orrin
