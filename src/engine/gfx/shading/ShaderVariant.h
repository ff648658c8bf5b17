#pragma once

#include "engine/gfx/device/GraphicsDevice.h"
#include "engine/gfx/shading/ShaderFile.h"

namespace orrin::engine {

/// Where a draw's values come from. The first that has a value gives it.
struct ValueSources {
    /// May be null.
    const ShaderValues* block;
    const ShaderValues& material;
    const ShaderValues& globals;

    const ShaderValues& OwnerOf(PropertyId id) const {
        return block && block->Has(id) ? *block : material.Has(id) ? material : globals;
    }
};

/// One pass compiled with one set of keywords. It remembers the values of its uniforms, and sends only what changes.
class ShaderVariant : NonCopyable {
public:
    struct Uniform {
        UniformInfo info;
        PropertyId id;
        /// As last sent.
        std::vector<float4> value;
        /// Whether that came from a block, which the next draw may not have.
        bool isFromBlock = false;
    };

    struct Sampler {
        PropertyId id;
        int unit = 0;
        bool isCube = false;
        ShaderFile::DefaultTexture fallback = ShaderFile::DefaultTexture::White;
        std::optional<Uniform> texelSize;
    };

    struct Block {
        PropertyId id;
        int binding = 0;
    };

    ShaderVariant(const ShaderFile& file, int pass, std::span<const std::string_view> defines);

    bool isValid() const { return static_cast<bool>(m_Program); }
    GpuHandle program() const { return m_Program.handle(); }
    std::span<Sampler> samplers() { return m_Samplers; }
    std::span<const Block> blocks() const { return m_Blocks; }

    /// These two are for the variant whose program is current.
    void SendValues(const ValueSources& sources, const float4x4& objectToWorld);
    /// Pads `value` with zeros, or cuts it, to the uniform's length.
    static void Send(Uniform& uniform, std::span<const float4> value);

private:
    void AddUniform(const UniformInfo& info, const ShaderFile& file);
    void AttachTexelSizes();

    GpuObject m_Program;
    std::vector<Uniform> m_Uniforms;
    std::optional<Uniform> m_ObjectToWorld;
    std::optional<Uniform> m_WorldToObject;
    std::vector<Sampler> m_Samplers;
    std::vector<Block> m_Blocks;
    /// Those of the sources that `m_Uniforms` were last filled from.
    std::optional<std::array<uint64_t, 3>> m_Stamps;
};

} // namespace orrin::engine
