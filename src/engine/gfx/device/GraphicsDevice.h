#pragma once

// The one interface behind which the graphics API hides. Only the resources and `Drawing` call it; they check the
// arguments and leave out redundant calls, so a back end does neither. Main thread only.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Error.h"
#include "engine/gfx/device/Formats.h"
#include "engine/gfx/device/RenderState.h"
#include "engine/math/Color.h"

namespace orrin::engine {

/// A buffer, a texture, a target or a program. A device never gives out the same one twice.
enum class GpuHandle : uint32_t { None };

/// The size of the uniform block that every device supports.
inline constexpr int k_ConstantWindowSize = 16 * 1024;

/// What the device can do. Tests set these to be another device.
struct DeviceCapabilities {
    bool supportsInstancing = true;
    bool usesReversedDepth = false;
    /// Whether batches are read through windows of a constant buffer, rather than from a raw one.
    bool usesConstantBatchBuffers = true;
    int maxConstantWindowSize = k_ConstantWindowSize;
    int constantOffsetAlignment = 256;
};

enum class BufferKind : uint8_t { Vertex, Index, Constant };

enum class UniformType : uint8_t { Float, Float2, Float3, Float4, Int, Matrix, Texture, CubeTexture, Block };

struct UniformInfo {
    bool isSampler() const { return type == UniformType::Texture || type == UniformType::CubeTexture; }

    std::string name;
    UniformType type = UniformType::Float;
    /// The length of an array, which only `Float4` and `Matrix` can be.
    int count = 1;
    /// What the setter of its type takes: a location, a texture unit or a block binding.
    int slot = 0;
};

struct ProgramSource {
    /// The shader's name, the pass and the keywords.
    std::string label;
    std::string vertex;
    std::string fragment;
};

struct ProgramInfo {
    GpuHandle handle = GpuHandle::None;
    std::vector<UniformInfo> uniforms;
};

/// The message is the driver's log.
struct CompileError : Error {
    enum class Stage { Vertex, Fragment, Link };

    CompileError(Stage failedStage, const std::string& log) : Error(log), stage(failedStage) {}

    Stage stage;
};

/// Where one attribute location reads from; nowhere while the format is `None`.
struct AttributeSource {
    GpuHandle buffer = GpuHandle::None;
    uint32_t offset = 0;
    uint16_t stride = 0;
    AttributeFormat format = AttributeFormat::None;
    bool isPerInstance = false;

    bool operator==(const AttributeSource&) const = default;
};

class GraphicsDevice : NonCopyable {
public:
    static constexpr int k_TextureUnitCount = 16;

    /// Frees every object that is left.
    virtual ~GraphicsDevice() = default;

    virtual std::string name() const = 0;
    /// Buffers, textures, targets and programs made and not yet destroyed.
    virtual size_t liveObjectCount() const = 0;

    virtual GpuHandle CreateBuffer(BufferKind kind) = 0;
    /// The contents are undefined afterwards; draws already made keep the old ones.
    virtual void ResizeBuffer(GpuHandle buffer, size_t size) = 0;
    virtual void WriteBuffer(GpuHandle buffer, size_t offset, std::span<const std::byte> bytes) = 0;

    virtual GpuHandle CreateTexture(const TextureLayout& layout) = 0;
    virtual void SetSampling(GpuHandle texture, TextureFilter filter, TextureWrap wrap) = 0;
    virtual void WriteTexture(GpuHandle texture, int face, PixelRect region, std::span<const uint8_t> pixels) = 0;
    virtual void CopyTexture(GpuHandle source, PixelRect region, GpuHandle destination, int2 position) = 0;
    /// The stored values, bottom row first. `None` is the window.
    virtual void ReadTexture(GpuHandle texture, PixelRect region, std::span<Color32> pixels) = 0;

    /// A depth buffer comes with a stencil buffer.
    virtual GpuHandle CreateTarget(GpuHandle colorTexture, bool hasDepth, int samples) = 0;
    /// Throws `CompileError`.
    virtual ProgramInfo CreateProgram(const ProgramSource& source) = 0;
    virtual void Destroy(GpuHandle object) = 0;

    /// `None` is the window.
    virtual void SetTarget(GpuHandle target) = 0;
    virtual void SetViewport(PixelRect viewport) = 0;
    /// Of the whole target. The colour is linear; the stencil goes with the depth.
    virtual void Clear(std::optional<Color> color, bool clearsDepth) = 0;

    virtual void SetProgram(GpuHandle program) = 0;
    virtual void SetRenderState(const RenderState& state) = 0;
    /// Of the current program, which keeps it. A scalar or a short vector is the front of one `float4`.
    virtual void SetUniform(const UniformInfo& uniform, std::span<const float4> value) = 0;
    virtual void SetTexture(int unit, GpuHandle texture) = 0;
    virtual void SetConstantWindow(int binding, GpuHandle buffer, size_t offset) = 0;
    virtual void SetAttribute(int location, const AttributeSource& source) = 0;
    virtual void SetIndexBuffer(GpuHandle buffer) = 0;
    virtual void DrawTriangles(uint32_t firstIndex, uint32_t indexCount, uint32_t instanceCount) = 0;

    /// Hands the work so far to the GPU, and reports to the console what the driver has refused.
    virtual void Flush() = 0;

    DeviceCapabilities capabilities;
};

namespace Gpu {

/// A `RecordingDevice` until a host installs another.
GraphicsDevice& device();

/// Destroys the current device, and with it every GPU object, whoever still holds one. None brings back a recording
/// device. A resource that has its CPU copy uploads it again when it is next used.
void SetDevice(std::unique_ptr<GraphicsDevice> device);

/// Changes with the device; never 0.
uint32_t generation();

} // namespace Gpu

/// Owns one object of the current device. It tests false when it is empty, or once that device is gone.
class GpuObject : NonCopyable {
public:
    ~GpuObject() { Reset(); }

    explicit operator bool() const { return m_Generation == Gpu::generation(); }
    GpuHandle handle() const { return m_Handle; }

    void Reset(GpuHandle handle = GpuHandle::None);

private:
    GpuHandle m_Handle = GpuHandle::None;
    uint32_t m_Generation = 0;
};

} // namespace orrin::engine
