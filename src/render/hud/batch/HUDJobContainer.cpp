/*
 * Turns the commands that a batch has copied into a list of visible instances and the runs they
 * are drawn in. Sorting the canvases and culling the commands touch different data, so neither
 * waits for the other. Filling waits for both, because it walks the canvases in sorted order and
 * reads the cull states.
 */
#include "render/hud/batch/HUDJobContainer.h"

namespace orrin {
namespace {

constexpr int k_CullingBatchSize = 512;

struct CommandCullingJob {
    void operator()(int index) const {
        HUDRenderCommand& command = m_CommandBuffer[index];
        command.SetCullState(!m_CullingPlanes || IsInside(command));
    }

    // Tests a sphere around the command's rectangle. The longest axis of the matrix scales the
    // radius, so uneven scaling makes the sphere too large rather than too small: a 6 by 8
    // rectangle has radius 5, and axis lengths of 1, 2 and 1 make it 10.
    bool IsInside(const HUDRenderCommand& command) const {
        const float4x4& matrix = command.matrix;
        const float3 center = TransformPoint(matrix, {(command.renderRectMin + command.renderRectMax) / 2.0f, 0});
        const float scale = std::sqrt(std::max(
            {LengthSquared(float3(matrix[0])), LengthSquared(float3(matrix[1])), LengthSquared(float3(matrix[2]))}));
        const float radius = Distance(command.renderRectMin, command.renderRectMax) / 2 * scale;
        return std::ranges::none_of(*m_CullingPlanes,
                                    [&](const Plane& plane) { return plane.IsSphereOutside(center, radius); });
    }

    BatchedBuffer<HUDRenderCommand>::NativeBuffer m_CommandBuffer;
    std::optional<FrustumPlanes> m_CullingPlanes;
};

} // namespace

void HUDJobContainer::Clear() {
    // The jobs read and append to these lists, so they have to finish before anything is emptied.
    EndCollectRenderData();
    CanvasInfoNativeList.clear();
    InstanceList.clear();
    BatchInfoNativeList.clear();
}

void HUDJobContainer::BeginCollectRenderData(int32_t commandCount, const std::optional<FrustumPlanes>& cullingPlanes) {
    // Until `EndCollectRenderData` a second call does nothing, and the planes of the first stay in
    // use.
    if (commandCount <= 0 || std::exchange(m_JobRunning, true)) {
        return;
    }
    const JobHandle sort =
        Jobs::ScheduleSort(CanvasInfoNativeList, {}, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    const JobHandle cull = Jobs::ScheduleParallelFor(commandCount, k_CullingBatchSize,
                                                     CommandCullingJob{CommandBuffer.nativeBuffer(), cullingPlanes});
    m_JobHandle = Jobs::Schedule([this] { FillRenderBuffer(); }, Jobs::Combine(sort, cull));
}

bool HUDJobContainer::EndCollectRenderData() {
    m_JobHandle.Complete();
    return std::exchange(m_JobRunning, false);
}

void HUDJobContainer::FillRenderBuffer() {
    HUDRenderBatchInfo batch;
    const auto closeBatch = [&] {
        if (batch.CommandCount > 0) {
            BatchInfoNativeList.push_back(batch);
        }
    };
    for (const HUDRenderCanvasInfo& canvas : CanvasInfoNativeList) {
        // Only neighbours in sorted order share a batch, or the drawing order would be lost:
        // visible canvases of the groups 7, 7, 3, 7 give three batches.
        if (canvas.AssetGroupId != batch.AssetGroupId) {
            closeBatch();
            batch = {0, canvas.AssetGroupId};
        }
        for (int32_t i = 0; i < canvas.CommandCount; ++i) {
            if (const HUDRenderCommand& command = CommandBuffer[canvas.CommandStart + i]; command.cullState()) {
                InstanceList.push_back({command.matrix, command.renderParam1, command.renderParam2});
                ++batch.CommandCount;
            }
        }
    }
    // No canvas follows the last run to close it.
    closeBatch();
}

} // namespace orrin
