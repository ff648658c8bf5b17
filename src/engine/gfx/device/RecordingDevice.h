#pragma once

#include <map>
#include <unordered_map>

#include "engine/gfx/device/GraphicsDevice.h"

namespace orrin::engine {

/// The device that draws nothing and counts everything: the default, on which logic is tested and measured.
///
///     RecordingDevice& device = RecordingDevice::Current();
///     device.isLogging = true;
///     RunFrames();
///     EXPECT_EQ(device.log[0].uniforms.at("_Color")[0], float4(1));
class RecordingDevice final : public GraphicsDevice {
public:
    struct Counts {
        int64_t draws = 0;
        int64_t instances = 0;
        int64_t triangles = 0;
        int64_t clears = 0;
        int64_t bufferUploads = 0;
        int64_t textureUploads = 0;
        int64_t uploadedBytes = 0;
        int64_t textureCopies = 0;
        int64_t programsCompiled = 0;
        int64_t uniformChanges = 0;
        /// Of the target, the program, the render state, textures, windows and geometry.
        int64_t stateChanges = 0;
    };

    struct LoggedDraw {
        /// As in "CustomUI/Default pass 0 [UI_GRAY]".
        std::string program;
        RenderState state;
        GpuHandle target;
        uint32_t firstIndex;
        uint32_t indexCount;
        uint32_t instanceCount;
        /// As the shader sees them: colours are linear, a matrix is its four columns.
        std::map<std::string, std::vector<float4>> uniforms;
        /// To compare with `Texture::gpuTexture`.
        std::map<std::string, GpuHandle> textures;
    };

    /// Throws when a host has installed another kind of device.
    static RecordingDevice& Current();

    size_t liveObjectCount() const override { return m_LiveObjectCount; }

    std::string name() const override { return "Recording device"; }

    GpuHandle CreateBuffer(BufferKind) override { return CreateObject(); }
    void ResizeBuffer(GpuHandle, size_t) override {}
    void WriteBuffer(GpuHandle buffer, size_t offset, std::span<const std::byte> bytes) override;

    GpuHandle CreateTexture(const TextureLayout&) override { return CreateObject(); }
    void SetSampling(GpuHandle, TextureFilter, TextureWrap) override {}
    void WriteTexture(GpuHandle texture, int face, PixelRect region, std::span<const uint8_t> pixels) override;
    void CopyTexture(GpuHandle, PixelRect, GpuHandle, int2) override { ++counts.textureCopies; }
    void ReadTexture(GpuHandle, PixelRect, std::span<Color32>) override {}

    GpuHandle CreateTarget(GpuHandle, bool, int) override { return CreateObject(); }
    ProgramInfo CreateProgram(const ProgramSource& source) override;
    void Destroy(GpuHandle object) override;

    void SetTarget(GpuHandle target) override { Change(m_Target, target); }
    void SetViewport(PixelRect) override {}
    void Clear(std::optional<Color>, bool) override { ++counts.clears; }

    void SetProgram(GpuHandle program) override { Change(m_Program, &m_Programs.at(program)); }
    void SetRenderState(const RenderState& state) override { Change(m_State, state); }
    void SetUniform(const UniformInfo& uniform, std::span<const float4> value) override;
    void SetTexture(int unit, GpuHandle texture) override { Change(At(m_Textures, unit), texture); }
    void SetConstantWindow(int, GpuHandle, size_t) override { ++counts.stateChanges; }
    void SetAttribute(int, const AttributeSource&) override { ++counts.stateChanges; }
    void SetIndexBuffer(GpuHandle) override { ++counts.stateChanges; }
    void DrawTriangles(uint32_t firstIndex, uint32_t indexCount, uint32_t instanceCount) override;

    void Flush() override {}

    /// Since the device was made, or since they were last set to `{}`.
    Counts counts;
    /// Logging allocates, so it starts off.
    bool isLogging = false;
    std::vector<LoggedDraw> log;

private:
    struct Program {
        std::string label;
        std::vector<UniformInfo> uniforms;
        /// By slot.
        std::vector<std::vector<float4>> values;
    };

    GpuHandle CreateObject();

    template <class T>
    void Change(T& state, const T& value) {
        state = value;
        ++counts.stateChanges;
    }

    uint32_t m_LastHandle = 0;
    size_t m_LiveObjectCount = 0;
    std::unordered_map<GpuHandle, Program> m_Programs;
    Program* m_Program = nullptr;
    GpuHandle m_Target = GpuHandle::None;
    RenderState m_State;
    std::array<GpuHandle, k_TextureUnitCount> m_Textures{};
};

} // namespace orrin::engine
