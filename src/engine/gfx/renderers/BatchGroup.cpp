/*
 * Draws instances that a callback picks for each view. Meshes, materials and batches are first
 * registered under ids, a batch being a window of a buffer together with the places of its values.
 * Submit runs the callback and turns its commands into items, and DrawPart later finds a command
 * again by the item's part. That part is an index into m_Output, so the output must stay unchanged
 * until the items of the view have been drawn.
 */
#include "engine/gfx/renderers/BatchGroup.h"

#include <fmt/format.h>

#include "engine/gfx/pipeline/ScopedKeyword.h"
#include "engine/gfx/resources/Drawing.h"
#include "engine/gfx/resources/GraphicsBuffer.h"

namespace orrin::engine {
namespace {

const PropertyId k_BatchedKeyword = "BATCHED";
const PropertyId k_BatchWindow = "_BatchWindow";

template <class Map>
auto* FindRegistered(const Map& map, typename Map::key_type id) {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : found->second.get();
}

/// As "Batch.glsl" takes it: the first word, whether instances have a value each, and that it is in the window at all.
float4 PlaceOf(const BatchMetadata& entry) {
    // The offset is in bytes once the flag is masked off: 32 becomes word 8.
    const uint32_t word = (entry.value & ~BatchMetadata::k_PerInstance) / sizeof(uint32_t);
    return {word, (entry.value & BatchMetadata::k_PerInstance) != 0, 1, 0};
}

} // namespace

BatchGroup::BatchGroup(CullingCallback callback) : m_Callback(std::move(callback)) {
    SetVisibleToCameras(true);
}

BatchMeshId BatchGroup::RegisterMesh(AssetRef<Mesh> mesh) {
    // Meshes, materials and batches share this counter, and registering the same mesh twice gives
    // two ids.
    return m_Meshes.emplace(BatchMeshId{++m_LastId}, std::move(mesh)).first->first;
}

BatchMaterialId BatchGroup::RegisterMaterial(AssetRef<Material> material) {
    return m_Materials.emplace(BatchMaterialId{++m_LastId}, std::move(material)).first->first;
}

BatchId BatchGroup::AddBatch(std::span<const BatchMetadata> metadata, const AssetRef<GraphicsBuffer>& buffer,
                             size_t offset, size_t windowSize) {
    // The first test keeps the subtraction from wrapping, as offset + windowSize could. In a
    // buffer of 1024 bytes a window of 256 fits at 768, but not at 832, where 192 are left.
    if (offset >= buffer->size() || windowSize > buffer->size() - offset ||
        offset % Gpu::device().capabilities.constantOffsetAlignment != 0) {
        throw ArgumentOutOfRangeError(
            fmt::format("A buffer of {} bytes has no aligned window of {} at {}.", buffer->size(), windowSize, offset));
    }
    PropertyBlock values;
    values.SetBuffer(k_BatchWindow, buffer, offset);
    for (const BatchMetadata& entry : metadata) {
        values.SetVector(entry.id.name() + "_Place", PlaceOf(entry));
    }
    return m_Batches.emplace(BatchId{++m_LastId}, std::move(values)).first->first;
}

void BatchGroup::OnUnload() {
    SetVisibleToCameras(false);
    m_Meshes.clear();
    m_Materials.clear();
    m_Batches.clear();
}

void BatchGroup::Cull(const CullingView& view) {
    m_Output.drawCommands.clear();
    m_Output.drawRanges.clear();
    m_Output.visibleInstances.clear();
    const BatchCullingContext context{.cullingPlanes = view.planes, .cullingLayerMask = view.layerMask};
    // Completed here, because Submit reads the lists as soon as this returns.
    m_Callback(context, m_Output).Complete();
}

void BatchGroup::Submit(const CullingView& view, std::vector<DrawItem>& items) {
    // The callback may drop the last reference.
    const AssetRef<BatchGroup> self = this;
    Cull(view);
    for (const BatchDrawRange& range : m_Output.drawRanges) {
        for (uint32_t i = 0; i < range.commandCount; ++i) {
            const uint32_t index = range.firstCommand + i;
            const BatchDrawCommand& command = At(m_Output.drawCommands, index);
            // Commands with an unknown material or no visible instances give no item. The index
            // still counts them, so that part matches the position in drawCommands.
            if (Material* material = FindRegistered(m_Materials, command.materialId);
                material && command.visibleCount > 0) {
                items.push_back({.owner = this,
                                 .material = material,
                                 .part = static_cast<int>(index),
                                 .queue = material->renderQueue(),
                                 .layer = range.filter.layer});
            }
        }
    }
}

void BatchGroup::DrawPart(int part, const Material& material, int pass) {
    const BatchDrawCommand& command = At(m_Output.drawCommands, part);
    const Mesh* mesh = FindRegistered(m_Meshes, command.meshId);
    const auto batch = m_Batches.find(command.batchId);
    // Registrations can change after Submit, as OnUnload clears all three maps, so the ids are
    // looked up again and a missing one skips the draw.
    if (!mesh || batch == m_Batches.end() || !m_Materials.contains(command.materialId)) {
        return;
    }
    m_InstanceIndices.clear();
    for (size_t i = 0; i < command.visibleCount; ++i) {
        // Each instance gets its own index in x. With an offset of 4 and a count of 3, these are
        // entries 4, 5 and 6 of visibleInstances.
        m_InstanceIndices.emplace_back(At(m_Output.visibleInstances, command.visibleOffset + i), 0, 0, 0);
    }
    // Lasts to the end of the function, so the keyword is off for the next drawable even if this
    // draw throws.
    const ScopedKeyword batched(k_BatchedKeyword);
    Drawing::Draw(*mesh, material,
                  {.subMesh = command.subMesh,
                   .pass = pass,
                   .block = &batch->second,
                   .instances = Instances{command.visibleCount, 1, std::as_bytes(std::span(m_InstanceIndices))}});
}

} // namespace orrin::engine
