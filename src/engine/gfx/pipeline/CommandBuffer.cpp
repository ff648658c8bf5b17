/*
 * Records drawing as a list of variants and plays it back later. Draws keep their matrices or
 * instance vectors in one shared byte array and their property blocks in another array, and refer
 * to both by position. Execute visits the commands in order with an Executor, which does the work
 * and tracks the scope label for error reports. Buffers come from a pool, and the handle's deleter
 * clears them and puts them back.
 */
#include "engine/gfx/pipeline/CommandBuffer.h"

#include <fmt/format.h>

#include "engine/base/app/Console.h"
#include "engine/gfx/resources/Drawing.h"

namespace orrin::engine {
namespace {

// The idle buffers are held with the default deleter, which frees them; that of a Pooled handle
// would only bring them back here.
std::vector<std::unique_ptr<CommandBuffer>>& ThePool() {
    static Immortal<std::vector<std::unique_ptr<CommandBuffer>>> pool;
    return *pool;
}

} // namespace

AssetRef<Texture> RenderTargetId::Resolve() const {
    // An id other than the default takes precedence over the texture. It is looked up on each
    // call, since the temporary may not exist yet when the command is recorded.
    return temporary == PropertyId() ? texture : AssetRef<Texture>(RenderTexture::FindTemporary(temporary));
}

struct CommandBuffer::Executor {
    void operator()(const SetGlobal<float>& set) const { ShaderGlobals().SetFloat(set.id, set.value); }
    void operator()(const SetGlobal<float4>& set) const { ShaderGlobals().SetVector(set.id, set.value); }
    void operator()(const SetGlobal<Color>& set) const { ShaderGlobals().SetColor(set.id, set.value); }
    void operator()(const SetGlobal<RenderTargetId>& set) const {
        ShaderGlobals().SetTexture(set.id, set.value.Resolve());
    }

    void operator()(const Acquire& get) const { RenderTexture::GetTemporary(get.id, get.descriptor, get.filter); }
    void operator()(const Release& release) const { RenderTexture::ReleaseTemporary(release.id); }
    // Not const, unlike the others: the label has to last for the commands that follow.
    void operator()(const EnterScope& enter) { scope = enter.label; }

    void operator()(const BlitTexture& blit) const {
        const AssetRef<RenderTexture> destination = blit.destination.Resolve().As<RenderTexture>();
        if (!destination) {
            throw InvalidOperationError("The destination of a blit is not a render texture.");
        }
        const AssetRef<RenderTexture> previous = Drawing::target();
        Drawing::Blit(blit.source.Resolve(), *destination, blit.material.get(), blit.pass);
        Drawing::SetTarget(*previous);
    }

    void operator()(const Draw& draw) const {
        if (!draw.mesh || !draw.material) {
            return;
        }
        // The range becomes a span only now, because the byte array may have moved as it grew
        // during recording.
        const auto data = std::span(buffer.m_DrawData).subspan(draw.dataStart, draw.dataSize);
        DrawOptions options{.subMesh = draw.subMesh, .pass = draw.pass, .block = &buffer.m_Blocks[draw.block]};
        if (draw.instanceCount) {
            options.instances = Instances{*draw.instanceCount, draw.vectorsPerInstance, data, draw.unsignedVectors};
        } else {
            // Copied out, as a position in a byte array promises no alignment for a matrix.
            std::memcpy(&options.objectToWorld, data.data(), sizeof(float4x4));
        }
        Drawing::Draw(*draw.mesh, *draw.material, options);
    }

    const CommandBuffer& buffer;
    PropertyId scope;
};

CommandBuffer::Pooled CommandBuffer::Get(std::string_view name) {
    auto& pool = ThePool();
    // An empty pool gets a new buffer first, so there is always a last one to take.
    if (pool.empty()) {
        pool.push_back(std::make_unique<CommandBuffer>());
    }
    Pooled buffer(pool.back().release());
    pool.pop_back();
    buffer->m_Name = name;
    return buffer;
}

void CommandBuffer::ReturnToPool::operator()(CommandBuffer* buffer) const {
    // Cleared on the way back rather than on the way out, so an idle buffer holds on to no assets
    // through its commands.
    buffer->Clear();
    ThePool().emplace_back(buffer);
}

void CommandBuffer::Clear() {
    m_Commands.clear();
    m_DrawData.clear();
    // Only the blocks in use are cleared, and the count ends at zero. The vector keeps its size,
    // so the blocks can be used again.
    for (; m_BlockCount > 0; --m_BlockCount) {
        m_Blocks[m_BlockCount - 1].Clear();
    }
}

void CommandBuffer::SetGlobalTexture(PropertyId id, RenderTargetId texture) {
    m_Commands.emplace_back(SetGlobal<RenderTargetId>{id, std::move(texture)});
}

void CommandBuffer::GetTemporary(PropertyId id, const RenderTextureDescriptor& descriptor, TextureFilter filter) {
    m_Commands.emplace_back(Acquire{id, descriptor, filter});
}

void CommandBuffer::Blit(RenderTargetId source, RenderTargetId destination, const AssetRef<Material>& material,
                         int pass) {
    m_Commands.emplace_back(BlitTexture{std::move(source), std::move(destination), material, pass});
}

void CommandBuffer::DrawMesh(const AssetRef<Mesh>& mesh, const float4x4& objectToWorld,
                             const AssetRef<Material>& material, int subMesh, int pass, const PropertyBlock* block) {
    AddDraw({mesh, material, subMesh, pass}, std::as_bytes(std::span(&objectToWorld, 1)), block);
}

void CommandBuffer::DrawMeshInstanced(const AssetRef<Mesh>& mesh, const Instances& instances,
                                      const AssetRef<Material>& material, int subMesh, int pass,
                                      const PropertyBlock* block) {
    // Checked before anything is appended, so a refused draw leaves the buffer as it was.
    if (instances.count > k_MaxInstances) {
        throw ArgumentOutOfRangeError(fmt::format("An instanced draw takes at most {} instances.", k_MaxInstances));
    }
    AddDraw({mesh, material, subMesh, pass, instances.count, instances.vectorsPerInstance, instances.unsignedVectors},
            instances.data, block);
}

void CommandBuffer::AddDraw(Draw draw, std::span<const std::byte> data, const PropertyBlock* block) {
    // Taken before the bytes are appended: after two plain draws of 64 bytes each, the third
    // starts at 128.
    draw.dataStart = m_DrawData.size();
    draw.dataSize = data.size();
    m_DrawData.insert(m_DrawData.end(), data.begin(), data.end());
    draw.block = m_BlockCount++;
    // Grows but never shrinks: with five blocks kept and three in use, the size stays five.
    m_Blocks.resize(Max(m_Blocks.size(), m_BlockCount));
    // Without a block the slot needs no reset, because Clear has already emptied it.
    if (block) {
        m_Blocks[draw.block] = *block;
    }
    m_Commands.emplace_back(std::move(draw));
}

PropertyId CommandBuffer::SetScope(PropertyId label) {
    // Recorded as a command as well as stored: playback needs the label in its place among the
    // draws, while the stored one lets a ProfilingScope restore the outer label.
    m_Commands.emplace_back(EnterScope{label});
    return std::exchange(m_Scope, label);
}

void CommandBuffer::Execute(PropertyId scope) const {
    Executor executor{*this, scope};
    for (const Command& command : m_Commands) {
        try {
            // The executor is passed as an lvalue, so a scope that one command enters still holds
            // for the next.
            std::visit(executor, command);
        } catch (const Error& error) {
            Console::Error(
                fmt::format("Command buffer \"{}\", scope \"{}\": {}", m_Name, executor.scope.name(), error.what()));
        }
    }
}

} // namespace orrin::engine
