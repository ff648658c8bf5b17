/*
 * Hands out equal windows of graphics buffers, each with a batch of its own, and counts mesh and
 * material registrations. A holder creates a window, writes to the CPU copy through GetBufferInfo
 * and sends it with UploadBufferData; releasing it removes the batch and puts the index up for
 * reuse. Since indices are reused, handles are matched by batch id as well.
 */
#include "render/batched/BRGRenderBufferPool.h"

#include "engine/gfx/resources/GraphicsBuffer.h"

namespace orrin::BRGRender {
namespace {

/// To one step at least.
size_t RoundUp(size_t size, size_t step) {
    // With a step of 256, 100 becomes 256 and 257 becomes 512. A size of 0 also becomes 256, so
    // the division by the window size in the pool's constructor has no zero from here.
    return std::max<size_t>(1, (size + step - 1) / step) * step;
}

size_t WindowSizeOnDevice(size_t constantSize, size_t rawSize) {
    const DeviceCapabilities& device = Gpu::device().capabilities;
    const size_t wanted =
        device.usesConstantBatchBuffers ? std::min<size_t>(constantSize, device.maxConstantWindowSize) : rawSize;
    // Windows lie at multiples of their size, so an aligned size makes every window's offset
    // aligned too.
    return RoundUp(wanted, device.constantOffsetAlignment);
}

// The lookup creates a missing entry with a count of 0, so the first reference registers with the
// engine. A second one only raises the count to 2 and returns the same id.
template <class Map, class Register>
auto AddReference(Map& registered, int32_t instanceId, Register registerWithEngine) {
    auto& info = registered[instanceId];
    if (info.refCount++ == 0) {
        info.Value = registerWithEngine();
    }
    return info.Value;
}

// Unknown ids are ignored. The entry is erased with its last reference, so a later AddReference
// registers anew.
template <class Map, class Unregister>
void DropReference(Map& registered, int32_t instanceId, Unregister unregisterWithEngine) {
    if (const auto found = registered.find(instanceId); found != registered.end() && --found->second.refCount == 0) {
        unregisterWithEngine(found->second.Value);
        registered.erase(found);
    }
}

} // namespace

BRGRenderBufferPool* BRGWindowBufferHandle::pool() const {
    BRGRenderBufferPool* const owner = m_BufferPool.get();
    // If window 3 is released and handed out again, its batch is a new one and an old handle no
    // longer matches. The test for None is needed because BatchOf returns None for free windows
    // too, which a default handle would otherwise match.
    return owner && BatchId != engine::BatchId::None && owner->BatchOf(m_WindowIndex) == BatchId ? owner : nullptr;
}

bool BRGWindowBufferHandle::IsVaild() const {
    return pool() != nullptr;
}

bool BRGWindowBufferHandle::GetBufferInfo(AssetRef<GraphicsBuffer>& buffer, std::byte*& pSystemBuffer) const {
    // Cleared first, so that a stale handle doesn't leave the caller with an earlier window's
    // pointers.
    buffer = nullptr;
    pSystemBuffer = nullptr;
    BRGRenderBufferPool* const owner = pool();
    return owner && owner->GetBufferInfo(m_WindowIndex, buffer, pSystemBuffer);
}

void BRGWindowBufferHandle::UploadBufferData() const {
    if (BRGRenderBufferPool* const owner = pool()) {
        owner->UploadBufferData(m_WindowIndex);
    }
}

void BRGWindowBufferHandle::Release() {
    if (BRGRenderBufferPool* const owner = pool()) {
        owner->RecycleWindowBuffer(m_WindowIndex, BatchId);
        *this = {};
    }
}

// The members are initialized in the order of their declaration, and the later sizes build on the
// earlier ones. With constant buffers, a window of 64 and a requested buffer of 100 give a buffer
// of 128 with two windows. Otherwise singleBufferSize is not used, and each buffer is exactly one
// window.
BRGRenderBufferPool::BRGRenderBufferPool(size_t singleBufferSize, size_t bufferSizePerWindowConstant,
                                         size_t bufferSizePerWindowRaw, BatchGroup::CullingCallback cullingCallback)
    : m_BatchGroup(MakeAsset<BatchGroup>(std::move(cullingCallback))),
      m_UsesConstantBuffers(Gpu::device().capabilities.usesConstantBatchBuffers),
      m_BufferSizePerWindow(WindowSizeOnDevice(bufferSizePerWindowConstant, bufferSizePerWindowRaw)),
      m_SingleBufferSize(m_UsesConstantBuffers ? RoundUp(singleBufferSize, m_BufferSizePerWindow)
                                               : m_BufferSizePerWindow),
      m_WindowCountPerBuffer(static_cast<int32_t>(m_SingleBufferSize / m_BufferSizePerWindow)) {}

BRGWindowBufferHandle BRGRenderBufferPool::CreateWindowBuffer(std::span<const BatchMetadata> metadata) {
    // Comes first because it may add the buffer that BufferOf then looks up.
    const int32_t index = TakeWindow();
    const size_t windowSize = m_UsesConstantBuffers ? m_BufferSizePerWindow : 0;
    m_WindowBatches[index] = m_BatchGroup->AddBatch(metadata, BufferOf(index).Buffer, OffsetOf(index), windowSize);
    return {*this, index, m_WindowBatches[index]};
}

int32_t BRGRenderBufferPool::TakeWindow() {
    if (!m_EmptyWindowBufferIndex.empty()) {
        const int32_t index = m_EmptyWindowBufferIndex.back();
        m_EmptyWindowBufferIndex.pop_back();
        return index;
    }
    const auto index = static_cast<int32_t>(m_WindowBatches.size());
    // With four windows per buffer, indices 0 to 3 fill the first buffer and index 4 adds the
    // second. Moving an entry when the list grows keeps its byte vector's storage, on which
    // pointers from GetBufferInfo depend.
    if (index == WindowCapacity()) {
        m_GraphicsBuffers.push_back(
            {MakeAsset<GraphicsBuffer>(m_SingleBufferSize), std::vector<std::byte>(m_SingleBufferSize)});
    }
    m_WindowBatches.push_back(BatchId::None);
    return index;
}

bool BRGRenderBufferPool::RecycleWindowBuffer(int32_t windowIndex, BatchId batchId) {
    // Without the test for None, a free window would match and enter the free list twice, giving
    // two holders the same window.
    if (batchId == BatchId::None || BatchOf(windowIndex) != batchId) {
        return false;
    }
    m_BatchGroup->RemoveBatch(batchId);
    m_EmptyWindowBufferIndex.push_back(windowIndex);
    m_WindowBatches[windowIndex] = BatchId::None;
    return true;
}

bool BRGRenderBufferPool::GetBufferInfo(int32_t windowIndex, AssetRef<GraphicsBuffer>& buffer,
                                        std::byte*& pSystemBuffer) {
    const bool isInUse = BufferUsing(windowIndex);
    buffer = isInUse ? BufferOf(windowIndex).Buffer : nullptr;
    pSystemBuffer = isInUse ? &BufferOf(windowIndex).SystemBuffer[OffsetOf(windowIndex)] : nullptr;
    return isInUse;
}

void BRGRenderBufferPool::UploadBufferData(int32_t windowIndex) {
    if (BufferUsing(windowIndex)) {
        const GraphicBufferInfo& info = BufferOf(windowIndex);
        const size_t offset = OffsetOf(windowIndex);
        // The window has the same offset in the CPU copy and in the graphics buffer; only its own
        // bytes are sent.
        info.Buffer->SetData(offset, std::span(info.SystemBuffer).subspan(offset, m_BufferSizePerWindow));
    }
}

BatchMeshId BRGRenderBufferPool::RegisterMesh(const AssetRef<Mesh>& mesh) {
    return AddReference(m_RegistedMesh, mesh.instanceId(), [&] { return m_BatchGroup->RegisterMesh(mesh); });
}

BatchMaterialId BRGRenderBufferPool::RegisterMaterial(const AssetRef<Material>& material) {
    return AddReference(m_RegistedMaterial, material.instanceId(),
                        [&] { return m_BatchGroup->RegisterMaterial(material); });
}

void BRGRenderBufferPool::UnregisterMesh(int32_t meshInstanceId) {
    DropReference(m_RegistedMesh, meshInstanceId, [&](BatchMeshId id) { m_BatchGroup->UnregisterMesh(id); });
}

void BRGRenderBufferPool::UnregisterMaterial(int32_t materialInstanceId) {
    DropReference(m_RegistedMaterial, materialInstanceId,
                  [&](BatchMaterialId id) { m_BatchGroup->UnregisterMaterial(id); });
}

// Also called by the destructor, so it can run twice. Emptying m_WindowBatches makes BatchOf
// return None for every index, which turns the remaining handles inert even while the pool object
// lives.
void BRGRenderBufferPool::Dispose() {
    if (m_BatchGroup) {
        m_BatchGroup->DestroyImmediately();
    }
    m_GraphicsBuffers.clear();
    m_WindowBatches.clear();
    m_EmptyWindowBufferIndex.clear();
    m_RegistedMesh.clear();
    m_RegistedMaterial.clear();
}

} // namespace orrin::BRGRender
