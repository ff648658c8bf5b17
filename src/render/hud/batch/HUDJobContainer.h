#pragma once

#include <optional>
#include <vector>

#include "core/containers/BatchedBuffer.h"
#include "engine/jobs/Jobs.h"
#include "engine/math/Frustum.h"
#include "render/hud/batch/HUDRenderCanvasInfo.h"
#include "render/hud/batch/HUDRenderCommand.h"

namespace orrin {

/// A run of instances that share a material.
struct HUDRenderBatchInfo {
    int32_t CommandCount = 0;
    int64_t AssetGroupId = 0;
};

/// A visible command as the shader gets it.
struct HUDInstance {
    static constexpr int k_VectorCount = 12;
    /// The vectors of the two parameter matrices, whose bits must arrive untouched.
    static constexpr uint32_t k_UnsignedVectors = 0xFF0;

    float4x4 matrix;
    float4x4 renderParam1;
    float4x4 renderParam2;
};

static_assert(sizeof(HUDInstance) == HUDInstance::k_VectorCount * sizeof(float4));

/// The jobs of one batch and all that they touch: they sort the canvases, cull the commands and line the visible ones
/// up in drawing order. Leave the lists alone from `BeginCollectRenderData` until the jobs have been completed.
class HUDJobContainer : NonCopyable {
public:
    explicit HUDJobContainer(int32_t blockLength) : CommandBuffer(blockLength) {}
    ~HUDJobContainer() { EndCollectRenderData(); }

    /// Completes the jobs and empties the lists.
    void Clear();
    /// Without planes everything is visible.
    void BeginCollectRenderData(int32_t commandCount, const std::optional<FrustumPlanes>& cullingPlanes);
    /// Completes the jobs, and answers whether there were any.
    bool EndCollectRenderData();

    BatchedBuffer<HUDRenderCommand> CommandBuffer;
    std::vector<HUDRenderCanvasInfo> CanvasInfoNativeList;

    std::vector<HUDInstance> InstanceList;
    std::vector<HUDRenderBatchInfo> BatchInfoNativeList;

private:
    void FillRenderBuffer();

    JobHandle m_JobHandle;
    bool m_JobRunning = false;
};

} // namespace orrin
