#pragma once

#include "core/containers/HeapNonSequenceSet.h"
#include "engine/gfx/shading/ShaderValues.h"
#include "render/hud/batch/HUDJobContainer.h"

namespace orrin {

namespace engine {
class Camera;
class CommandBuffer;
class Material;
struct RenderingData;
} // namespace engine

class HUDCanvas;
class HUDRenderComponent;

/// The labels of one camera. Collecting copies their commands and matrices, so whatever happens to a label afterwards,
/// this frame draws it as it was. Main thread only.
class HUDRenderBatch : NonCopyable {
public:
    static constexpr int32_t BatchMaxInstanceCount = 1023;
    static inline const PropertyId ShaderID_Param1 = "_Param1";
    static inline const PropertyId ShaderID_Param2 = "_Param2";

    explicit HUDRenderBatch(int renderPassEvent);

    /// For the module. The batch draws for this camera, while that sees the layer; taps hit colliders on the layer.
    void Setup(Ref<Camera> cullCamera, int layer);
    Ref<Camera> CameraForRender() const { return m_CameraForRender; }
    int RenderLayer() const { return m_RenderLayer; }
    uint32_t renderLayerMask() const;
    bool IsRenderEnabled() const;

    NonSequenceSetId RegistCanvas(Ref<HUDCanvas> canvas) { return m_TotalCanvas.Add(canvas); }
    /// A stale id does nothing.
    void UnregistCanvas(NonSequenceSetId id) { m_TotalCanvas.Remove(id); }

    /// Brings the canvases up to date, takes their commands and starts the jobs.
    void CollectRenderData();

    /// Whether there is something to draw for the camera that is being rendered.
    bool RenderWithCmd(const RenderingData& renderingData) const;
    /// Only at the batch's own event.
    void DrawMesh(const RenderingData& renderingData, int renderPassEvent, CommandBuffer& commandBuffer);

private:
    void AddCommand(const HUDRenderComponent& component);
    std::optional<FrustumPlanes> cullingPlanes() const;
    void DrawOneBatch(CommandBuffer& cmd, std::span<const HUDInstance> instances, const AssetRef<Material>& material);

    Ref<Camera> m_CameraForRender;
    int m_RenderLayer = 0;
    int m_RenderPassEvent;
    bool m_SupportInstancing;
    AssetRef<Mesh> m_MeshForRender = HUDRenderCommand::CreateHUDMesh();
    PropertyBlock m_MaterialProperty;
    HeapNonSequenceSet<Ref<HUDCanvas>> m_TotalCanvas;
    /// Of the last collection, before culling.
    int32_t m_CommandCount = 0;
    HUDJobContainer m_JobContainer{BatchMaxInstanceCount};
};

} // namespace orrin
