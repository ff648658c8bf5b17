#pragma once

#include <functional>
#include <unordered_map>

#include "engine/gfx/pipeline/Drawable.h"
#include "engine/gfx/shading/ShaderValues.h"
#include "engine/jobs/Jobs.h"

namespace orrin::engine {

class Mesh;

/// A group never gives out the same id twice.
enum class BatchId : uint32_t { None };
enum class BatchMeshId : uint32_t { None };
enum class BatchMaterialId : uint32_t { None };

/// Where a shader property lies in a batch's window.
struct BatchMetadata {
    /// Marks an array with a value for each instance; without it all instances share one value.
    static constexpr uint32_t k_PerInstance = 0x80000000;

    PropertyId id;
    /// The byte offset, a multiple of 4, with the mark.
    uint32_t value = 0;
};

/// One instanced draw. It is skipped when its batch, mesh or material is no longer registered.
struct BatchDrawCommand {
    /// Its stretch of the visible instances.
    uint32_t visibleOffset = 0;
    uint32_t visibleCount = 0;
    BatchId batchId = BatchId::None;
    BatchMaterialId materialId = BatchMaterialId::None;
    BatchMeshId meshId = BatchMeshId::None;
    int subMesh = 0;
};

struct BatchFilterSettings {
    /// What the layer masks of passes are tested against. The camera's is not: that is left to the callback.
    int layer = 0;
};

/// Only the commands that lie in a range are drawn.
struct BatchDrawRange {
    uint32_t firstCommand = 0;
    uint32_t commandCount = 0;
    BatchFilterSettings filter;
};

struct BatchCullingContext {
    /// Valid until the callback's job is complete.
    std::span<const Plane> cullingPlanes;
    /// The planes that bound shadow receivers; both are 0 for a camera.
    int receiverPlaneOffset = 0;
    int receiverPlaneCount = 0;
    LayerMask cullingLayerMask = 0;
};

/// Empty when the callback gets it, and with the capacity it had.
struct BatchCullingOutput {
    std::vector<BatchDrawCommand> drawCommands;
    std::vector<BatchDrawRange> drawRanges;
    /// Indices into the arrays of a window.
    std::vector<int32_t> visibleInstances;
};

/// Draws instances whose values stay in graphics buffers, and leaves their culling to its owner. They take part in the
/// pipeline's draws like renderers of the default sorting layer; "Batch.glsl" shows how a shader reads a window.
/// Destroying the group, or dropping it, ends every registration.
class BatchGroup final : public Asset, public Drawable {
public:
    /// Called for each camera. It sizes the output; the job that it answers may fill it, and is waited for.
    using CullingCallback = std::function<JobHandle(const BatchCullingContext&, BatchCullingOutput&)>;

    explicit BatchGroup(CullingCallback callback);

    /// The group shares what is registered, so it draws a mesh or a material as it is now. An unknown id does nothing.
    BatchMeshId RegisterMesh(AssetRef<Mesh> mesh);
    void UnregisterMesh(BatchMeshId id) { m_Meshes.erase(id); }
    BatchMaterialId RegisterMaterial(AssetRef<Material> material);
    void UnregisterMaterial(BatchMaterialId id) { m_Materials.erase(id); }

    /// A `windowSize` of 0 means the whole buffer. Throws for a window that is not aligned or does not lie in it.
    BatchId AddBatch(std::span<const BatchMetadata> metadata, const AssetRef<GraphicsBuffer>& buffer, size_t offset = 0,
                     size_t windowSize = 0);
    void RemoveBatch(BatchId id) { m_Batches.erase(id); }

    /// Meshes, materials and batches together.
    size_t registrationCount() const { return m_Meshes.size() + m_Materials.size() + m_Batches.size(); }

private:
    void OnUnload() override;
    void Submit(const CullingView& view, std::vector<DrawItem>& items) override;
    void DrawPart(int part, const Material& material, int pass) override;

    void Cull(const CullingView& view);

    CullingCallback m_Callback;
    BatchCullingOutput m_Output;
    uint32_t m_LastId = 0;
    std::unordered_map<BatchMeshId, AssetRef<Mesh>> m_Meshes;
    std::unordered_map<BatchMaterialId, AssetRef<Material>> m_Materials;
    /// A batch is the values that tell a shader about its window.
    std::unordered_map<BatchId, PropertyBlock> m_Batches;
    std::vector<float4> m_InstanceIndices;
};

} // namespace orrin::engine
