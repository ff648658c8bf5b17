#include "engine/gfx/resources/GraphicsBuffer.h"

#include <fmt/format.h>

namespace orrin::engine {

void GraphicsBuffer::SetData(size_t offset, std::span<const std::byte> bytes) {
    if (offset > m_Size || bytes.size() > m_Size - offset) {
        throw ArgumentOutOfRangeError(
            fmt::format("{} bytes at {} do not fit a buffer of {}.", bytes.size(), offset, m_Size));
    }
    Gpu::device().WriteBuffer(gpuBuffer(), offset, bytes);
}

GpuHandle GraphicsBuffer::gpuBuffer() {
    if (!m_Buffer) {
        m_Buffer.Reset(Gpu::device().CreateBuffer(BufferKind::Constant));
        // A window is always bound whole, also one that starts near the end.
        Gpu::device().ResizeBuffer(m_Buffer.handle(), m_Size + k_ConstantWindowSize);
    }
    return m_Buffer.handle();
}

} // namespace orrin::engine
