#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/gfx/pipeline/RenderContext.h"
#include "engine/gfx/resources/RenderTexture.h"
#include "engine/gfx/shading/ShaderValues.h"

namespace orrin::engine {

class Material;
class Mesh;
struct Instances;

/// A texture, or the id of a temporary that will exist when the command runs. The default is no texture.
struct RenderTargetId {
    RenderTargetId() = default;
    template <std::derived_from<Texture> T>
    RenderTargetId(const AssetRef<T>& given) : texture(given) {}
    RenderTargetId(PropertyId id) : temporary(id) {}

    AssetRef<Texture> Resolve() const;

    AssetRef<Texture> texture;
    PropertyId temporary;
};

/// Drawing that is written down now and done when the buffer is executed. Blocks and instances are copied, so the
/// caller may reuse its own at once; a draw whose mesh or material is gone by then is skipped. Once warm it allocates
/// nothing.
///
///     const CommandBuffer::Pooled commands = CommandBuffer::Get("Blur");
///     commands->Blit(cameraData.colorTarget, m_Capture, m_Material, 0);
///     context.ExecuteCommandBuffer(*commands);
class CommandBuffer : NonCopyable {
public:
    static constexpr size_t k_MaxInstances = 1023;

    struct ReturnToPool {
        void operator()(CommandBuffer* buffer) const;
    };
    using Pooled = std::unique_ptr<CommandBuffer, ReturnToPool>;

    /// An empty buffer, which goes back to the pool with its handle.
    static Pooled Get(std::string_view name = {});

    const std::string& name() const { return m_Name; }
    size_t commandCount() const { return m_Commands.size(); }
    void Clear();

    void SetGlobalFloat(PropertyId id, float value) { m_Commands.emplace_back(SetGlobal<float>{id, value}); }
    void SetGlobalVector(PropertyId id, float4 value) { m_Commands.emplace_back(SetGlobal<float4>{id, value}); }
    void SetGlobalColor(PropertyId id, Color value) { m_Commands.emplace_back(SetGlobal<Color>{id, value}); }
    void SetGlobalTexture(PropertyId id, RenderTargetId texture);

    void GetTemporary(PropertyId id, const RenderTextureDescriptor& descriptor,
                      TextureFilter filter = TextureFilter::Bilinear);
    void ReleaseTemporary(PropertyId id) { m_Commands.emplace_back(Release{id}); }

    /// Without a material it copies. Later draws still go where they went before.
    void Blit(RenderTargetId source, RenderTargetId destination, const AssetRef<Material>& material = nullptr,
              int pass = 0);

    void DrawMesh(const AssetRef<Mesh>& mesh, const float4x4& objectToWorld, const AssetRef<Material>& material,
                  int subMesh = 0, int pass = 0, const PropertyBlock* block = nullptr);
    /// Throws for more than `k_MaxInstances`.
    void DrawMeshInstanced(const AssetRef<Mesh>& mesh, const Instances& instances, const AssetRef<Material>& material,
                           int subMesh = 0, int pass = 0, const PropertyBlock* block = nullptr);

    /// Runs the commands in order, and keeps them. One that fails is reported with the names of the buffer and of its
    /// `ProfilingScope`, which is `scope` until the buffer opens one of its own; the others run all the same.
    void Execute(PropertyId scope = {}) const;

private:
    friend class ProfilingScope;
    struct Executor;

    template <class T>
    struct SetGlobal {
        PropertyId id;
        T value;
    };

    struct Acquire {
        PropertyId id;
        RenderTextureDescriptor descriptor;
        TextureFilter filter;
    };

    struct Release {
        PropertyId id;
    };

    struct BlitTexture {
        RenderTargetId source;
        RenderTargetId destination;
        AssetRef<Material> material;
        int pass;
    };

    struct Draw {
        AssetRef<Mesh> mesh;
        AssetRef<Material> material;
        int subMesh;
        int pass;
        /// None for a plain draw, whose data is its matrix.
        std::optional<uint32_t> instanceCount;
        int vectorsPerInstance = 0;
        uint32_t unsignedVectors = 0;
        size_t dataStart = 0;
        size_t dataSize = 0;
        size_t block = 0;
    };

    struct EnterScope {
        PropertyId label;
    };

    using Command = std::variant<SetGlobal<float>, SetGlobal<float4>, SetGlobal<Color>, SetGlobal<RenderTargetId>,
                                 Acquire, Release, BlitTexture, Draw, EnterScope>;

    void AddDraw(Draw draw, std::span<const std::byte> data, const PropertyBlock* block);
    /// Answers the scope that was open.
    PropertyId SetScope(PropertyId label);

    std::string m_Name;
    std::vector<Command> m_Commands;
    std::vector<std::byte> m_DrawData;
    /// Those beyond the count are empty, and kept for their memory.
    std::vector<PropertyBlock> m_Blocks;
    size_t m_BlockCount = 0;
    PropertyId m_Scope;
};

/// Labels the commands that are recorded into a buffer while it lives, or what a pass draws and executes through its
/// context. A draw or a command that fails is reported with the label.
///
///     const ProfilingScope profiling(context, "OutlineRender");
///     context.DrawRenderers(m_ShaderTagIdList, Sorting::Opaque, m_FilteringSettings);
class ProfilingScope : NonCopyable {
public:
    ProfilingScope(CommandBuffer& commands, PropertyId label)
        : m_Commands(&commands), m_Outer(commands.SetScope(label)) {}
    ProfilingScope(RenderContext& context, PropertyId label) : m_Context(&context), m_Outer(context.SetScope(label)) {}
    ~ProfilingScope() { m_Commands ? m_Commands->SetScope(m_Outer) : m_Context->SetScope(m_Outer); }

private:
    CommandBuffer* m_Commands = nullptr;
    RenderContext* m_Context = nullptr;
    PropertyId m_Outer;
};

} // namespace orrin::engine
