/*
 * Gathers the commands of the registered canvases and draws the visible ones at one render pass
 * event. `CollectRenderData` ends the previous jobs, copies the commands into the job container
 * and starts the jobs anew. `DrawMesh` waits for them, then walks the batches and the instances in
 * step. Drawing leaves both lists as they are, so several cameras can draw from one collection.
 */
#include "render/hud/batch/HUDRenderBatch.h"

#include "engine/canvas/RectangleTransform.h"
#include "engine/gfx/pipeline/RenderPass.h"
#include "engine/gfx/resources/Drawing.h"
#include "render/hud/HUDCanvas.h"
#include "render/hud/HUDRenderManager.h"
#include "render/hud/components/HUDRenderComponent.h"

namespace orrin {

// `DrawOneBatch` hands over up to this many instances in one call.
static_assert(HUDRenderBatch::BatchMaxInstanceCount <= CommandBuffer::k_MaxInstances);

HUDRenderBatch::HUDRenderBatch(int renderPassEvent)
    : m_RenderPassEvent(renderPassEvent), m_SupportInstancing(Gpu::device().capabilities.supportsInstancing) {}

void HUDRenderBatch::Setup(Ref<Camera> cullCamera, int layer) {
    m_CameraForRender = cullCamera;
    m_RenderLayer = layer;
}

uint32_t HUDRenderBatch::renderLayerMask() const {
    return Layers::MaskOf(m_RenderLayer & (Layers::k_Count - 1));
}

bool HUDRenderBatch::IsRenderEnabled() const {
    return m_CameraForRender && (m_CameraForRender->cullingMask & renderLayerMask()) != 0;
}

void HUDRenderBatch::CollectRenderData() {
    // Has to come first: jobs of the last collection may still be using the command buffer that is
    // overwritten below, as a frame that was not drawn has not waited for them.
    m_JobContainer.Clear();
    m_CommandCount = 0;
    for (const auto& [id, canvas] : m_TotalCanvas) {
        HUDRenderCanvasInfo info;
        for (const Ref<HUDRenderComponent> component : canvas->UpdatePreRender(info)) {
            if (component && component->isActiveAndEnabled()) {
                AddCommand(*component);
                info.CommandCount += static_cast<int32_t>(component->renderCommands().size());
            }
        }
        // `AddCommand` has already moved the total on, so the start is counted back from it: with
        // 5 commands before this canvas and 3 of its own, the total is 8 and the start is 5.
        info.CommandStart = m_CommandCount - info.CommandCount;
        if (info.CommandCount > 0) {
            m_JobContainer.CanvasInfoNativeList.push_back(info);
        }
    }
    m_JobContainer.BeginCollectRenderData(m_CommandCount, cullingPlanes());
}

// Appends copies of the component's commands and gives each the component's present matrix, which
// the component's own commands do not carry.
void HUDRenderBatch::AddCommand(const HUDRenderComponent& component) {
    const std::span<const HUDRenderCommand> commands = component.renderCommands();
    if (commands.empty()) {
        return;
    }
    const float4x4& matrix = component.rectTransform->localToWorldMatrix();
    BatchedBuffer<HUDRenderCommand>& buffer = m_JobContainer.CommandBuffer;
    buffer.SetCapacity(m_CommandCount + static_cast<int32_t>(commands.size()));
    // Taken after the buffer has grown, so that it reaches the commands added below.
    const BatchedBuffer<HUDRenderCommand>::NativeBuffer view = buffer.nativeBuffer();
    for (const HUDRenderCommand& command : commands) {
        HUDRenderCommand& copy = view[m_CommandCount++];
        copy = command;
        copy.matrix = matrix;
    }
}

// Without a camera, or when the camera has no frustum to give, the result is empty and nothing is
// culled.
std::optional<FrustumPlanes> HUDRenderBatch::cullingPlanes() const {
    FrustumPlanes planes;
    return m_CameraForRender && m_CameraForRender->TryGetFrustumPlanes(planes) ? std::optional(planes) : std::nullopt;
}

// A scene view draws whatever the batch's camera and layer are. The count is from before culling,
// so true does not promise a visible instance.
bool HUDRenderBatch::RenderWithCmd(const RenderingData& renderingData) const {
    const CameraData& rendered = renderingData.cameraData;
    return m_CommandCount > 0 && (rendered.cameraType == CameraType::SceneView ||
                                  (rendered.camera == m_CameraForRender && IsRenderEnabled()));
}

void HUDRenderBatch::DrawMesh(const RenderingData& renderingData, int renderPassEvent, CommandBuffer& commandBuffer) {
    if (renderPassEvent != m_RenderPassEvent || !RenderWithCmd(renderingData)) {
        return;
    }
    // The lists may be read only from here on. A second camera finds the jobs completed and the
    // same lists.
    m_JobContainer.EndCollectRenderData();
    std::span<const HUDInstance> rest = m_JobContainer.InstanceList;
    for (const HUDRenderBatchInfo& batch : m_JobContainer.BatchInfoNativeList) {
        if (const AssetRef<Material> material = HUDRenderManager::Instance().GetHUDMaterial(batch.AssetGroupId)) {
            DrawOneBatch(commandBuffer, rest.first(batch.CommandCount), material);
        }
        // Moves on even when the material is missing, or the next batch would draw this one's
        // instances. With batches of 3 and 2, the second takes instances 3 and 4.
        rest = rest.subspan(batch.CommandCount);
    }
}

void HUDRenderBatch::DrawOneBatch(CommandBuffer& cmd, std::span<const HUDInstance> instances,
                                  const AssetRef<Material>& material) {
    if (!m_SupportInstancing) {
        for (const HUDInstance& instance : instances) {
            m_MaterialProperty.SetMatrix(ShaderID_Param1, instance.renderParam1);
            m_MaterialProperty.SetMatrix(ShaderID_Param2, instance.renderParam2);
            cmd.DrawMesh(m_MeshForRender, instance.matrix, material, 0, 0, &m_MaterialProperty);
        }
        return;
    }
    // A lone command is an instance too: only so do its parameters reach the shader as integers.
    while (!instances.empty()) {
        // 2500 instances go out as 1023, 1023 and 454.
        const auto chunk = instances.first(Min<size_t>(instances.size(), BatchMaxInstanceCount));
        cmd.DrawMeshInstanced(m_MeshForRender,
                              {static_cast<uint32_t>(chunk.size()), HUDInstance::k_VectorCount, std::as_bytes(chunk),
                               HUDInstance::k_UnsignedVectors},
                              material);
        instances = instances.subspan(chunk.size());
    }
}

} // namespace orrin
