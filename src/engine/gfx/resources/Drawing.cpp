/*
 * Carries out draws, clears and blits on the graphics device, and leaves out many calls that would
 * only repeat what it was last told. One shared state remembers those bindings and the current
 * target. Drawing, clearing and setting the viewport first make sure that the target is still the
 * one bound; a draw then picks a shader variant, binds all that it reads and issues the triangles.
 * Blit and Present use the same path with a quad. The remembered bindings hold only while they are
 * changed through here.
 */
#include "engine/gfx/resources/Drawing.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/gfx/resources/GraphicsBuffer.h"
#include "engine/gfx/shading/ShaderVariant.h"

namespace orrin::engine::Drawing {
namespace {

const PropertyId k_MainTex = "_MainTex";
const PropertyId k_View = "_View";
const PropertyId k_Projection = "_Projection";
const PropertyId k_ViewProjection = "_ViewProjection";
const PropertyId k_CameraPosition = "_CameraPosition";

/// What the device has been told, so that nothing is said twice.
struct DeviceState {
    // The device generation that the other values belong to.
    uint32_t generation = 0;
    // Empty means that nothing is known to be bound, unlike GpuHandle::None, which stands for the
    // window.
    std::optional<GpuHandle> target;
    GpuHandle program = GpuHandle::None;
    std::optional<RenderState> renderState;
    std::array<GpuHandle, GraphicsDevice::k_TextureUnitCount> textures{};
    std::array<AttributeSource, k_AttributeLocationCount> attributes{};
    GpuHandle indices = GpuHandle::None;
};

struct State {
    DeviceState device;
    // Does not keep the texture alive; once it is gone, target() answers the screen's.
    Ref<RenderTexture> target;
    GpuObject instanceBuffer;
    PropertyBlock blitBlock;
    AssetRef<Material> blitMaterial;
};

State& TheState() {
    static Immortal<State> state;
    if (state->device.generation != Gpu::generation()) {
        // Bindings made on an earlier device say nothing about a new one. The chosen target is
        // kept, and KeepTargetCurrent binds it again because the known one is now empty.
        state->device = {Gpu::generation()};
    }
    return *state;
}

/// Answers whether that was a change.
template <class Known, class Value>
bool Update(Known& known, const Value& value) {
    if (known == value) {
        return false;
    }
    known = value;
    return true;
}

void BindTarget(GpuHandle target) {
    if (Update(TheState().device.target, target)) {
        Gpu::device().SetTarget(target);
    }
}

/// The target may have been destroyed or resized since it was set.
void KeepTargetCurrent() {
    const State& state = TheState();
    // Comparing handles also notices that Present has bound the window. Setting the target again
    // resets the viewport to all of it.
    if (!state.target || state.device.target != state.target->gpuTarget()) {
        SetTarget(*target());
    }
}

void BindRenderState(RenderState state, const float4x4& objectToWorld, DeviceState& bound) {
    // A negative determinant means that the matrix mirrors, as a scale of -1, 1, 1 does. That
    // reverses the winding of the triangles, so the culled side is swapped to keep the same faces
    // visible.
    if (state.cull != CullMode::Off && glm::determinant(glm::mat3(objectToWorld)) < 0) {
        state.cull = state.cull == CullMode::Back ? CullMode::Front : CullMode::Back;
    }
    if (Update(bound.renderState, state)) {
        Gpu::device().SetRenderState(state);
    }
}

const AssetRef<Texture>& FallbackOf(const ShaderVariant::Sampler& sampler) {
    static constexpr std::array k_Defaults{&Texture::White, &Texture::Black, &Texture::Clear, &Texture::Normal};
    // The sampler's fallback is an index into the table, so the order of its entries matters.
    return sampler.isCube ? Texture::BlackCube() : At(k_Defaults, sampler.fallback)();
}

void BindTextures(ShaderVariant& variant, const ValueSources& sources, DeviceState& bound) {
    for (ShaderVariant::Sampler& sampler : variant.samplers()) {
        const AssetRef<Texture> given = sources.OwnerOf(sampler.id).GetTexture(sampler.id);
        // A flat texture given to a cube sampler, or the reverse, is treated as if none was given.
        Texture& texture = given && given->isCube() == sampler.isCube ? *given : *FallbackOf(sampler);
        if (Update(At(bound.textures, sampler.unit), texture.gpuTexture())) {
            Gpu::device().SetTexture(sampler.unit, texture.gpuTexture());
        }
        // Sent even when the unit already holds the texture, since another program may have been
        // in use then. A texture of 256 by 128 gives 1/256, 1/128, 256, 128.
        if (sampler.texelSize) {
            const float2 size(texture.size());
            ShaderVariant::Send(*sampler.texelSize, std::array{float4(1.0f / size, size)});
        }
    }
}

void BindWindows(const ShaderVariant& variant, const ValueSources& sources) {
    GraphicsDevice& device = Gpu::device();
    for (const ShaderVariant::Block& block : variant.blocks()) {
        const ShaderValues::Window window = sources.OwnerOf(block.id).GetBuffer(block.id);
        // There is no fallback for a buffer as there is for a texture, so a missing one stops the
        // draw.
        if (!window.buffer || window.offset >= window.buffer->size() ||
            window.offset % device.capabilities.constantOffsetAlignment != 0) {
            throw InvalidOperationError(block.id.name() + " needs a buffer, and an aligned offset that lies in it.");
        }
        device.SetConstantWindow(block.binding, window.buffer->gpuBuffer(), window.offset);
    }
}

void UploadInstances(const Instances& instances, std::span<AttributeSource> attributes) {
    // Counted in bytes: 4 vectors of 16 bytes make a stride of 64, and 10 instances take 640.
    const size_t stride = CheckIndex(instances.vectorsPerInstance, k_MaxInstanceVectors + 1) * sizeof(float4);
    const size_t size = stride * instances.count;
    // Leaving here also keeps `size - 1` below from wrapping around.
    if (size == 0) {
        return;
    }
    CheckIndex(size - 1, instances.data.size());
    GpuObject& buffer = TheState().instanceBuffer;
    if (!buffer) {
        buffer.Reset(Gpu::device().CreateBuffer(BufferKind::Vertex));
    }
    Gpu::device().ResizeBuffer(buffer.handle(), size);
    Gpu::device().WriteBuffer(buffer.handle(), 0, instances.data.first(size));
    for (int i = 0; i < instances.vectorsPerInstance; ++i) {
        // Bit i marks vector i as unsigned: a value of 4 marks only the third.
        const auto format = instances.unsignedVectors >> i & 1 ? AttributeFormat::Unsigned4 : AttributeFormat::Float4;
        attributes[LocationOfInstanceVector(i)] = {buffer.handle(), static_cast<uint32_t>(i * sizeof(float4)),
                                                   static_cast<uint16_t>(stride), format, true};
    }
}

void BindGeometry(const Mesh::GpuGeometry& geometry, const std::optional<Instances>& instances, DeviceState& bound) {
    // Starts out empty, so a location that this draw does not fill is reset and does not keep the
    // last mesh's buffer.
    std::array<AttributeSource, k_AttributeLocationCount> attributes{};
    std::ranges::copy(geometry.attributes, attributes.begin());
    if (instances) {
        UploadInstances(*instances, attributes);
    }
    for (int location = 0; location < k_AttributeLocationCount; ++location) {
        if (Update(bound.attributes[location], attributes[location])) {
            Gpu::device().SetAttribute(location, attributes[location]);
        }
    }
    if (Update(bound.indices, geometry.indices)) {
        Gpu::device().SetIndexBuffer(geometry.indices);
    }
}

Mesh::IndexRange RangeToDraw(const Mesh& mesh, const DrawOptions& options) {
    const Mesh::IndexRange whole = mesh.gpuRange(options.subMesh);
    const Mesh::IndexRange part = options.indices.value_or(Mesh::IndexRange{0, whole.count});
    // The first test keeps the subtraction from going below zero, and subtracting avoids a sum
    // that could overflow. Of 30 indices, a part from 24 on may have at most 6.
    if (part.first > whole.count || part.count > whole.count - part.first) {
        throw ArgumentOutOfRangeError(
            fmt::format("{} has no {} indices from {} on.", mesh.ToString(), part.count, part.first));
    }
    // The part counts from the start of its sub-mesh, the result from the start of the index
    // buffer.
    return {whole.first + part.first, part.count};
}

void DrawIntoBoundTarget(const Mesh& mesh, const Material& material, const DrawOptions& options) {
    const Shader* shader = material.shader().get();
    const Mesh::GpuGeometry& geometry = mesh.gpuGeometry();
    // Comes before the early exits, so a range that does not fit throws even when nothing would be
    // drawn.
    const Mesh::IndexRange range = RangeToDraw(mesh, options);
    const uint32_t instanceCount = options.instances ? options.instances->count : 1;
    if (!shader || range.count == 0 || instanceCount == 0) {
        return;
    }
    const ShaderInputs& globals = ShaderGlobals();
    // Keywords of the material and the global ones add up, and instancing is one more bit of the
    // same mask.
    ShaderVariant& variant =
        shader->GetVariant(options.pass, shader->MaskOf(material.keywords()) | shader->MaskOf(globals.keywords()) |
                                             (options.instances ? Shader::k_Instanced : 0));
    if (!variant.isValid()) {
        return;
    }

    DeviceState& bound = TheState().device;
    // The program comes first, because the values and texel sizes sent later name no program and
    // go to the one in use.
    if (Update(bound.program, variant.program())) {
        Gpu::device().SetProgram(variant.program());
    }
    const ValueSources sources{options.block, material, globals};
    variant.SendValues(sources, options.objectToWorld);
    BindRenderState(shader->passState(options.pass), options.objectToWorld, bound);
    BindTextures(variant, sources, bound);
    BindWindows(variant, sources);
    BindGeometry(geometry, options.instances, bound);
    Gpu::device().DrawTriangles(range.first, range.count, instanceCount);
}

void CoverBoundTarget(const AssetRef<Texture>& source, const Material* material, int pass) {
    State& state = TheState();
    // Made on the first blit and then kept for the later ones.
    if (!state.blitMaterial) {
        state.blitMaterial = MakeAsset<Material>(Shader::Find("Hidden/Blit"));
    }
    state.blitBlock.SetTexture(k_MainTex, source);
    DrawIntoBoundTarget(*Mesh::Quad(), material ? *material : *state.blitMaterial,
                        {.pass = pass, .block = &state.blitBlock});
    // Otherwise the block would hold on to the source until the next blit.
    state.blitBlock.Clear();
}

} // namespace

void SetTarget(RenderTexture& target) {
    TheState().target = &target;
    BindTarget(target.gpuTarget());
    // Each change of target starts with a viewport over all of it, so a smaller one has to be set
    // afterwards.
    Gpu::device().SetViewport({0, 0, target.width(), target.height()});
}

AssetRef<RenderTexture> target() {
    RenderTexture* current = TheState().target.get();
    return current ? current : RenderTexture::OfScreen();
}

void SetViewport(PixelRect viewport) {
    KeepTargetCurrent();
    // A negative width or height becomes 0.
    Gpu::device().SetViewport({viewport.x, viewport.y, Max(viewport.width, 0), Max(viewport.height, 0)});
}

void Clear(std::optional<Color> color, bool clearsDepth) {
    KeepTargetCurrent();
    // Without a colour only the depth may be cleared; a given one is converted to linear first.
    Gpu::device().Clear(color ? std::optional(GammaToLinear(*color)) : std::nullopt, clearsDepth);
}

void SetViewProjection(const float4x4& view, const float4x4& projection) {
    ShaderInputs& globals = ShaderGlobals();
    globals.SetMatrix(k_View, view);
    globals.SetMatrix(k_Projection, projection);
    globals.SetMatrix(k_ViewProjection, projection * view);
    // The last column of the inverse view matrix is the camera's position in the world.
    globals.SetVector(k_CameraPosition, Inverse(view)[3]);
}

void Draw(const Mesh& mesh, const Material& material, const DrawOptions& options) {
    KeepTargetCurrent();
    DrawIntoBoundTarget(mesh, material, options);
}

void Blit(const AssetRef<Texture>& source, RenderTexture& destination, const Material* material, int pass) {
    // A texture cannot be read reliably while it is being drawn into.
    if (source == &destination) {
        throw InvalidOperationError(destination.ToString() + " cannot be blitted onto itself.");
    }
    SetTarget(destination);
    // The pass belongs to the caller's material; the built-in one is used with its first. The
    // destination stays the current target afterwards.
    CoverBoundTarget(source, material, material ? pass : 0);
}

void Present(PixelRect viewport, bool isWindowSrgb) {
    constexpr int k_CopyPass = 0;
    constexpr int k_EncodingPass = 1;
    // Goes around SetTarget, so the remembered target stays and the next draw returns to it.
    BindTarget(GpuHandle::None);
    // Clears first, so that what the viewport leaves uncovered is black.
    Gpu::device().Clear(k_Black, false);
    Gpu::device().SetViewport(viewport);
    // An sRGB window encodes linear colours as they are written; for any other the second pass has
    // to.
    CoverBoundTarget(RenderTexture::OfScreen(), nullptr, isWindowSrgb ? k_CopyPass : k_EncodingPass);
}

} // namespace orrin::engine::Drawing
