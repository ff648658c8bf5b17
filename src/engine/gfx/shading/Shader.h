#pragma once

#include <memory>

#include "engine/gfx/shading/ShaderFile.h"

namespace orrin::engine {

class ShaderVariant;

/// Passes of GLSL with their render state; "ShaderFile.h" describes the file. A variant is compiled when first drawn.
class Shader final : public Asset {
public:
    /// Bit n stands for the n-th keyword that the shader declares.
    using KeywordMask = uint64_t;
    static constexpr KeywordMask k_Instanced = KeywordMask{1} << ShaderFile::k_MaxKeywords;

    /// The last loaded shader of that name, or else the built-in one; none when there is neither.
    static AssetRef<Shader> Find(std::string_view name);

    explicit Shader(ShaderFile file);
    ~Shader() override;

    int queue() const { return m_File.queue; }
    int passCount() const { return static_cast<int>(m_File.passes.size()); }
    PropertyId passTag(int pass) const { return At(m_File.passes, pass).tag; }
    const RenderState& passState(int pass) const { return At(m_File.passes, pass).state; }
    /// The first pass with the tag; -1 when there is none.
    int FindPass(PropertyId tag) const;

    const std::vector<ShaderFile::Property>& properties() const { return m_File.properties; }
    /// Null when the shader does not declare it.
    const ShaderFile::Property* FindProperty(PropertyId id) const;

    /// Passes over the keywords that the shader does not declare.
    KeywordMask MaskOf(std::span<const PropertyId> keywords) const;
    /// Compiles it when it is new. One that does not compile is reported to the console, once, and is not valid.
    ShaderVariant& GetVariant(int pass, KeywordMask keywords) const;

private:
    struct Compiled {
        int pass;
        KeywordMask keywords;
        std::unique_ptr<ShaderVariant> variant;
    };

    void OnUnload() override;

    ShaderFile m_File;
    mutable std::vector<Compiled> m_Variants;
    mutable uint32_t m_DeviceGeneration = 0;
};

template <class V>
struct Codec;

/// Content refers to a shader by a name that `Shader::Find` knows, or by its key like any other asset.
template <>
struct Codec<AssetRef<Shader>> {
    static void Read(AssetRef<Shader>& shader, JsonValue json, const ReadContext& context);
    static void Write(const AssetRef<Shader>& shader, JsonWriter& writer);
    static void Copy(AssetRef<Shader>& shader, const AssetRef<Shader>& original) { shader = original; }
};

} // namespace orrin::engine
