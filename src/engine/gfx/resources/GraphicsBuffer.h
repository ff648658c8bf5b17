#pragma once

#include "engine/gfx/device/GraphicsDevice.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {

/// Bytes on the GPU, which shaders read through uniform blocks: see `ShaderValues::SetBuffer`. There is no CPU copy,
/// and what was never written is undefined.
class GraphicsBuffer final : public Asset {
public:
    explicit GraphicsBuffer(size_t size) : m_Size(size) {}

    size_t size() const { return m_Size; }

    /// Uploads at once. Throws for a range that does not lie in the buffer.
    void SetData(size_t offset, std::span<const std::byte> bytes);

    GpuHandle gpuBuffer();

private:
    void OnUnload() override { m_Buffer.Reset(); }

    size_t m_Size;
    GpuObject m_Buffer;
};

} // namespace orrin::engine
