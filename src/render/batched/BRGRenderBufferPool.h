#pragma once

#include <map>

#include "engine/base/WeakPointer.h"
#include "engine/gfx/renderers/BatchGroup.h"

namespace orrin::BRGRender {

class BRGRenderBufferPool;

/// One window of a pool. Once the window has been given back, by this handle or a copy, or the pool is gone, it does
/// nothing: a window that is handed out again is the new holder's.
class BRGWindowBufferHandle {
public:
    BRGWindowBufferHandle() = default;
    BRGWindowBufferHandle(BRGRenderBufferPool& pool, int32_t windowIndex, engine::BatchId batchId)
        : BatchId(batchId), m_BufferPool(&pool), m_WindowIndex(windowIndex) {}

    bool IsVaild() const;
    bool GetBufferInfo(AssetRef<GraphicsBuffer>& buffer, std::byte*& pSystemBuffer) const;
    void UploadBufferData() const;
    void Release();

    engine::BatchId BatchId = engine::BatchId::None;

private:
    /// The pool, while it lives and still gives this window the handle's batch; null otherwise.
    BRGRenderBufferPool* pool() const;

    WeakPointer<BRGRenderBufferPool> m_BufferPool;
    int32_t m_WindowIndex = 0;
};

/// Owns the engine's batch group and the graphics buffers, which it cuts into windows of one size. Each buffer has a
/// CPU copy that stays where it is. Buffers are only ever added. Main thread only.
class BRGRenderBufferPool : NonCopyable, public WeakTarget {
public:
    /// Sizes are in bytes. The device decides which of the two window sizes is used, and they are rounded up to suit
    /// it.
    BRGRenderBufferPool(size_t singleBufferSize, size_t bufferSizePerWindowConstant, size_t bufferSizePerWindowRaw,
                        BatchGroup::CullingCallback cullingCallback);
    ~BRGRenderBufferPool() { Dispose(); }

    size_t BufferSizePerWindow() const { return m_BufferSizePerWindow; }
    int32_t WindowCapacity() const { return m_WindowCountPerBuffer * static_cast<int32_t>(m_GraphicsBuffers.size()); }
    const AssetRef<BatchGroup>& batchGroup() const { return m_BatchGroup; }

    /// The window that was given back last, or a new one.
    BRGWindowBufferHandle CreateWindowBuffer(std::span<const BatchMetadata> metadata);
    /// False, and nothing changes, for a window that is not in use under that batch.
    bool RecycleWindowBuffer(int32_t windowIndex, BatchId batchId);
    bool BufferUsing(int32_t windowIndex) const { return BatchOf(windowIndex) != BatchId::None; }
    /// The batch of a window in use; `None` for any other index.
    BatchId BatchOf(int32_t windowIndex) const {
        return windowIndex >= 0 && windowIndex < std::ssize(m_WindowBatches) ? m_WindowBatches[windowIndex]
                                                                             : BatchId::None;
    }
    /// `pSystemBuffer` becomes the window's first byte in the CPU copy. Both are null for a window that is not in use.
    bool GetBufferInfo(int32_t windowIndex, AssetRef<GraphicsBuffer>& buffer, std::byte*& pSystemBuffer);
    void UploadBufferData(int32_t windowIndex);

    /// Registrations are counted.
    BatchMeshId RegisterMesh(const AssetRef<Mesh>& mesh);
    BatchMaterialId RegisterMaterial(const AssetRef<Material>& material);
    void UnregisterMesh(int32_t meshInstanceId);
    void UnregisterMaterial(int32_t materialInstanceId);

    /// Ends every registration and frees every buffer; the pool cannot be used again.
    void Dispose();

private:
    struct GraphicBufferInfo {
        AssetRef<GraphicsBuffer> Buffer;
        std::vector<std::byte> SystemBuffer;
    };

    template <class Id>
    struct RegistedInfo {
        Id Value{};
        int32_t refCount = 0;
    };

    int32_t TakeWindow();
    GraphicBufferInfo& BufferOf(int32_t windowIndex) { return m_GraphicsBuffers[windowIndex / m_WindowCountPerBuffer]; }
    size_t OffsetOf(int32_t windowIndex) const { return windowIndex % m_WindowCountPerBuffer * m_BufferSizePerWindow; }

    AssetRef<BatchGroup> m_BatchGroup;
    bool m_UsesConstantBuffers;
    size_t m_BufferSizePerWindow;
    size_t m_SingleBufferSize;
    int32_t m_WindowCountPerBuffer;
    std::vector<GraphicBufferInfo> m_GraphicsBuffers;
    /// For each window that has ever been handed out, its batch while it is in use, which no later window repeats.
    std::vector<BatchId> m_WindowBatches;
    std::vector<int32_t> m_EmptyWindowBufferIndex;
    std::map<int32_t, RegistedInfo<BatchMeshId>> m_RegistedMesh;
    std::map<int32_t, RegistedInfo<BatchMaterialId>> m_RegistedMaterial;
};

} // namespace orrin::BRGRender
