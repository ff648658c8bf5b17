/*
 * Carries out the device interface with OpenGL. Every object lives in one map from its handle to a
 * variant, and its destructor frees the GL names, so erasing the entry destroys it. The device
 * remembers the current target and render state: a state change is made from the old state to the
 * new one, and before the target changes or a texture is copied or read, `FinishTarget` brings the
 * target's texture up to date. Edits go through binding points that drawing does not use, so what
 * is bound for drawing stays bound.
 */
#include "engine/gfx/device/gl/GlDevice.h"

#include <algorithm>
#include <bit>
#include <unordered_map>
#include <variant>

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/base/app/Console.h"
#include "engine/gfx/device/gl/GlProgram.h"
#include "engine/gfx/device/gl/GlState.h"

namespace orrin::engine {
namespace {

// How the texture is stored, followed by how the CPU's pixels are laid out when they are written
// to it.
struct PixelFormat {
    GLenum internal;
    GLenum channels;
    GLenum type;
};

// Indexed by `TextureFormat`, so the order must be the same as there.
constexpr PixelFormat k_PixelFormats[] = {{GL_R8, GL_RED, GL_UNSIGNED_BYTE},
                                          {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
                                          {GL_SRGB8_ALPHA8, GL_RGBA, GL_UNSIGNED_BYTE},
                                          {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT}};

/// Textures are edited on a unit that no program samples, so that the others keep what was bound to them.
constexpr int k_EditUnit = GraphicsDevice::k_TextureUnitCount;

GLint GetInteger(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

const void* AsPointer(size_t offset) {
    // Where a buffer is bound, GL takes a byte offset in the place of a pointer.
    return reinterpret_cast<const void*>(offset);
}

struct GlBuffer : NonCopyable {
    // The usage is a hint for the driver. Constant buffers start as dynamic, the others as static
    // until their first resize.
    explicit GlBuffer(BufferKind kind) : usage(kind == BufferKind::Constant ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW) {
        glGenBuffers(1, &name);
    }
    ~GlBuffer() { glDeleteBuffers(1, &name); }

    GLuint name = 0;
    GLenum usage;
};

struct GlTexture : NonCopyable {
    explicit GlTexture(const TextureLayout& wanted) : layout(wanted) {
        glGenTextures(1, &name);
        BindForEditing();
        // The number of levels down to a single pixel: a 256x64 texture has 9, since 256 takes 9
        // bits.
        const int levels = layout.hasMips ? std::bit_width<unsigned>(Max(layout.size.x, layout.size.y)) : 1;
        // This fixes the size, the format and the number of levels for good; later writes change
        // the contents alone. For a cube it makes all six faces.
        glTexStorage2D(kind(), levels, format().internal, layout.size.x, layout.size.y);
    }
    ~GlTexture() { glDeleteTextures(1, &name); }

    GLenum kind() const { return layout.isCube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D; }
    const PixelFormat& format() const { return At(k_PixelFormats, layout.format); }

    // Leaves `unit` active. Texture bindings here all go through this method, which names its unit
    // first, so none of them relies on the unit that was active before.
    void Bind(int unit) const {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(kind(), name);
    }
    void BindForEditing() const { Bind(k_EditUnit); }

    GLuint name = 0;
    TextureLayout layout;
};

/// With several samples it draws into a buffer of its own, and the texture gets the picture afterwards.
struct GlTarget : NonCopyable {
    // The names are made whether or not they will be needed; a renderbuffer takes up storage once
    // `CreateTarget` attaches it.
    GlTarget() {
        glGenFramebuffers(1, &name);
        glGenRenderbuffers(1, &multisampledColor);
        glGenRenderbuffers(1, &depth);
    }
    ~GlTarget() {
        glDeleteFramebuffers(1, &name);
        glDeleteRenderbuffers(1, &multisampledColor);
        glDeleteRenderbuffers(1, &depth);
    }

    GLuint name = 0;
    GLuint multisampledColor = 0;
    GLuint depth = 0;
    GpuHandle texture = GpuHandle::None;
    /// 0 for one.
    int samples = 0;
};

struct GlProgram : NonCopyable {
    explicit GlProgram(const ProgramSource& source) : name(gl::LinkProgram(source)) {}
    ~GlProgram() { glDeleteProgram(name); }

    GLuint name;
};

/// What an attribute reads when the mesh lacks it.
void SetMissingAttribute(int location) {
    // White for a missing colour, (0, 0, 0, 1) for anything else.
    const float channel = location == static_cast<int>(VertexAttribute::Color) ? 1 : 0;
    // While its array is off, a location reads the constant value set below, the same for every
    // vertex.
    glDisableVertexAttribArray(location);
    glVertexAttrib4f(location, channel, channel, channel, 1);
}

// Its OpenGL context must be current in every call, from the constructor to the destructor.
class GlDevice final : public GraphicsDevice {
public:
    GlDevice();
    ~GlDevice() override;

    std::string name() const override { return reinterpret_cast<const char*>(glGetString(GL_RENDERER)); }
    size_t liveObjectCount() const override { return m_Objects.size(); }

    GpuHandle CreateBuffer(BufferKind kind) override { return Create<GlBuffer>(kind); }
    void ResizeBuffer(GpuHandle buffer, size_t size) override;
    void WriteBuffer(GpuHandle buffer, size_t offset, std::span<const std::byte> bytes) override;

    GpuHandle CreateTexture(const TextureLayout& layout) override { return Create<GlTexture>(layout); }
    void SetSampling(GpuHandle texture, TextureFilter filter, TextureWrap wrap) override;
    void WriteTexture(GpuHandle texture, int face, PixelRect region, std::span<const uint8_t> pixels) override;
    void CopyTexture(GpuHandle source, PixelRect region, GpuHandle destination, int2 position) override;
    void ReadTexture(GpuHandle texture, PixelRect region, std::span<Color32> pixels) override;

    GpuHandle CreateTarget(GpuHandle colorTexture, bool hasDepth, int samples) override;
    ProgramInfo CreateProgram(const ProgramSource& source) override;
    void Destroy(GpuHandle object) override;

    void SetTarget(GpuHandle target) override;
    void SetViewport(PixelRect area) override { glViewport(area.x, area.y, area.width, area.height); }
    void Clear(std::optional<Color> color, bool clearsDepth) override;

    void SetProgram(GpuHandle program) override { glUseProgram(Get<GlProgram>(program).name); }
    // `m_State` takes the new state while `ChangeState` gets the old one to compare with, so the
    // two must not drift apart.
    void SetRenderState(const RenderState& state) override { gl::ChangeState(std::exchange(m_State, state), state); }
    void SetUniform(const UniformInfo& info, std::span<const float4> value) override { gl::SetUniform(info, value); }
    void SetTexture(int unit, GpuHandle texture) override { Get<GlTexture>(texture).Bind(unit); }
    void SetConstantWindow(int binding, GpuHandle buffer, size_t offset) override;
    void SetAttribute(int location, const AttributeSource& source) override;
    // The vertex array keeps this binding, and the same one stays bound throughout.
    void SetIndexBuffer(GpuHandle buffer) override { BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer); }
    void DrawTriangles(uint32_t firstIndex, uint32_t indexCount, uint32_t instanceCount) override;

    void Flush() override;

private:
    template <class T, class... Args>
    GpuHandle Create(const Args&... args) {
        const GpuHandle handle{++m_LastHandle};
        // Built in place, so that no copy exists that would free the same GL name twice. If the
        // constructor throws, as for a program that does not link, the map gets no entry.
        // References from `Get` stay valid while other objects are added.
        m_Objects.try_emplace(handle, std::in_place_type<T>, args...);
        return handle;
    }

    template <class T>
    T& Get(GpuHandle handle) {
        // Throws for a handle that is not in the map, and for an object of another kind.
        return std::get<T>(m_Objects.at(handle));
    }

    void BindBuffer(GLenum point, GpuHandle buffer) { glBindBuffer(point, Get<GlBuffer>(buffer).name); }
    void BindTarget(GLenum point, GpuHandle target);
    void BindAsFramebuffer(GLenum point, GpuHandle texture);
    void FinishTarget();

    std::unordered_map<GpuHandle, std::variant<GlBuffer, GlTexture, GlTarget, GlProgram>> m_Objects;
    uint32_t m_LastHandle = 0;
    GLuint m_VertexArray = 0;
    /// Holds a texture while it is read or resolved into.
    GLuint m_ScratchFramebuffer = 0;
    GpuHandle m_Target = GpuHandle::None;
    RenderState m_State = gl::k_InitialState;
};

GlDevice::GlDevice() {
    capabilities.constantOffsetAlignment = GetInteger(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT);
    // A core profile draws nothing without a vertex array. This one serves for the device's whole
    // life, and `SetAttribute` rewrites it.
    glGenVertexArrays(1, &m_VertexArray);
    glBindVertexArray(m_VertexArray);
    glGenFramebuffers(1, &m_ScratchFramebuffer);
    // GL's own default is counter-clockwise, while `CullMode` counts clockwise faces as front.
    glFrontFace(GL_CW);
    // Stays on even for passes that test nothing, because GL writes no depth while the test is
    // disabled.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
    // Rows come without padding. With GL's default of 4, an `R8` texture 5 pixels wide would be
    // read as 8 bytes per row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The other locations start out right, since GL's initial value is (0, 0, 0, 1).
    SetMissingAttribute(static_cast<int>(VertexAttribute::Color));
}

GlDevice::~GlDevice() {
    // GL puts off deleting a program that is in use, so it is let go first.
    glUseProgram(0);
    // Emptied by hand rather than with the members, so that the flush at the end also reports
    // errors from freeing the objects.
    m_Objects.clear();
    glDeleteFramebuffers(1, &m_ScratchFramebuffer);
    glDeleteVertexArrays(1, &m_VertexArray);
    Flush();
}

void GlDevice::ResizeBuffer(GpuHandle buffer, size_t size) {
    // Binding it as an index buffer instead would change the vertex array that draws read from.
    BindBuffer(GL_COPY_WRITE_BUFFER, buffer);
    // One that is filled a second time will be filled often.
    const GLenum usage = std::exchange(Get<GlBuffer>(buffer).usage, GL_DYNAMIC_DRAW);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(size), nullptr, usage);
}

void GlDevice::WriteBuffer(GpuHandle buffer, size_t offset, std::span<const std::byte> bytes) {
    BindBuffer(GL_COPY_WRITE_BUFFER, buffer);
    glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(offset), std::ssize(bytes), bytes.data());
}

void GlDevice::SetSampling(GpuHandle handle, TextureFilter filter, TextureWrap wrap) {
    const GlTexture& texture = Get<GlTexture>(handle);
    const bool isPoint = filter == TextureFilter::Point;
    const GLint withinLevel = isPoint ? GL_NEAREST : GL_LINEAR;
    // Even bilinear filtering reads a single level, the nearest, and does not blend two.
    const GLint withMips = isPoint ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
    texture.BindForEditing();
    glTexParameteri(texture.kind(), GL_TEXTURE_MAG_FILTER, withinLevel);
    glTexParameteri(texture.kind(), GL_TEXTURE_MIN_FILTER, texture.layout.hasMips ? withMips : withinLevel);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(texture.kind(), axis, wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void GlDevice::WriteTexture(GpuHandle handle, int face, PixelRect region, std::span<const uint8_t> pixels) {
    const GlTexture& texture = Get<GlTexture>(handle);
    texture.BindForEditing();
    // The constants of the six faces follow one another, so `face` runs from 0 to 5: +X, -X, +Y,
    // -Y, +Z, -Z.
    glTexSubImage2D(texture.layout.isCube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D, 0, region.x,
                    region.y, region.width, region.height, texture.format().channels, texture.format().type,
                    pixels.data());
}

void GlDevice::CopyTexture(GpuHandle source, PixelRect region, GpuHandle destination, int2 position) {
    // The source may be the current target's texture, which lacks the latest drawing until this is
    // done.
    FinishTarget();
    BindAsFramebuffer(GL_READ_FRAMEBUFFER, source);
    Get<GlTexture>(destination).BindForEditing();
    // Copies out of the framebuffer bound for reading into the texture bound for editing.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y, region.x, region.y, region.width, region.height);
}

void GlDevice::ReadTexture(GpuHandle texture, PixelRect region, std::span<Color32> pixels) {
    FinishTarget();
    const bool isWindow = texture == GpuHandle::None;
    isWindow ? BindTarget(GL_READ_FRAMEBUFFER, texture) : BindAsFramebuffer(GL_READ_FRAMEBUFFER, texture);
    if (isWindow || Get<GlTexture>(texture).layout.format != TextureFormat::RGBAHalf) {
        // GL writes width x height pixels whatever the span's length, so `pixels` must have room
        // for them. At four bytes each, rows also meet GL's default pack alignment without
        // padding.
        glReadPixels(region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return;
    }
    // Half floats are read as floats first, and `ToColor32` turns them into bytes.
    std::vector<Color> colors(pixels.size());
    glReadPixels(region.x, region.y, region.width, region.height, GL_RGBA, GL_FLOAT, colors.data());
    std::ranges::transform(colors, pixels.begin(), ToColor32);
}

GpuHandle GlDevice::CreateTarget(GpuHandle colorTexture, bool hasDepth, int samples) {
    const GpuHandle handle = Create<GlTarget>();
    GlTarget& target = Get<GlTarget>(handle);
    const GlTexture& texture = Get<GlTexture>(colorTexture);
    target.texture = colorTexture;
    // One sample or fewer means drawing straight into the texture. More are cut to the driver's
    // limit: 8 become 4 where 4 is the most.
    target.samples = samples > 1 ? Min(samples, GetInteger(GL_MAX_SAMPLES)) : 0;
    // With 0 samples this makes an ordinary renderbuffer, so it serves both cases. Colour and
    // depth get the same sample count, without which the framebuffer would be incomplete.
    const auto attachBuffer = [&](GLenum attachment, GLuint buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples, format, texture.layout.size.x,
                                         texture.layout.size.y);
        glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };

    // Put together at the read point, so that the current target stays bound for drawing.
    BindTarget(GL_READ_FRAMEBUFFER, handle);
    if (target.samples > 0) {
        attachBuffer(GL_COLOR_ATTACHMENT0, target.multisampledColor, texture.format().internal);
    } else {
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name, 0);
    }
    if (hasDepth) {
        attachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, target.depth, GL_DEPTH24_STENCIL8);
    }
    // Completeness can be judged only once everything is attached. A target that fails is
    // destroyed before the throw, so none is left behind.
    if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Destroy(handle);
        throw InvalidOperationError("The graphics device cannot draw into a texture of this format or size.");
    }
    return handle;
}

ProgramInfo GlDevice::CreateProgram(const ProgramSource& source) {
    const GpuHandle handle = Create<GlProgram>(source);
    // The program has linked by now and is in the map, so if its uniforms are refused it has to be
    // taken out again.
    try {
        return {handle, gl::AssignUniforms(Get<GlProgram>(handle).name)};
    } catch (const CompileError&) {
        Destroy(handle);
        throw;
    }
}

void GlDevice::Destroy(GpuHandle object) {
    m_Objects.erase(object);
    // GL goes back to the window by itself when the bound framebuffer is deleted; this keeps
    // `m_Target` in step, so that `FinishTarget` does not look up a destroyed target.
    m_Target = m_Target == object ? GpuHandle::None : m_Target;
}

void GlDevice::SetTarget(GpuHandle target) {
    // Works on the old target, so it comes before `m_Target` changes.
    FinishTarget();
    BindTarget(GL_DRAW_FRAMEBUFFER, m_Target = target);
}

void GlDevice::Clear(std::optional<Color> color, bool clearsDepth) {
    // The write masks hold for clearing too.
    RenderState unmasked = m_State;
    unmasked.colorMask = RenderState::k_AllChannels;
    unmasked.writesDepth = true;
    // `m_State` is left as it was, which lets the second call find its way back from `unmasked`.
    gl::ChangeState(m_State, unmasked);
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (clearsDepth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    gl::ChangeState(unmasked, m_State);
}

void GlDevice::SetConstantWindow(int binding, GpuHandle buffer, size_t offset) {
    // `offset` must be a multiple of `capabilities.constantOffsetAlignment`, or GL refuses the
    // binding.
    glBindBufferRange(GL_UNIFORM_BUFFER, binding, Get<GlBuffer>(buffer).name, static_cast<GLintptr>(offset),
                      k_ConstantWindowSize);
}

void GlDevice::SetAttribute(int location, const AttributeSource& source) {
    if (source.format == AttributeFormat::None) {
        SetMissingAttribute(location);
        return;
    }
    // The pointer calls below record whichever buffer is bound here at that moment.
    BindBuffer(GL_ARRAY_BUFFER, source.buffer);
    if (source.format == AttributeFormat::Unsigned4) {
        // The integer form hands the values to the shader as they are; the other call would turn
        // them into floats.
        glVertexAttribIPointer(location, 4, GL_UNSIGNED_INT, source.stride, AsPointer(source.offset));
    } else if (source.format == AttributeFormat::Color32) {
        // Normalized: bytes from 0 to 255 arrive as 0 to 1.
        glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, source.stride, AsPointer(source.offset));
    } else {
        // `Float3` takes 12 bytes, which makes 3 channels.
        const auto width = static_cast<GLint>(SizeOf(source.format) / sizeof(float));
        glVertexAttribPointer(location, width, GL_FLOAT, GL_FALSE, source.stride, AsPointer(source.offset));
    }
    // Set in both cases, since the location may still have the divisor of an earlier source.
    glVertexAttribDivisor(location, source.isPerInstance ? 1 : 0);
    glEnableVertexAttribArray(location);
}

void GlDevice::DrawTriangles(uint32_t firstIndex, uint32_t indexCount, uint32_t instanceCount) {
    // GL wants the start in bytes: index 6 lies at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            AsPointer(firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(instanceCount));
}

void GlDevice::Flush() {
    glFlush();
    // Errors wait in GL until they are asked for, so the call at fault may lie anywhere since the
    // last flush.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        Console::Error(fmt::format("OpenGL error {:#06x}.", error));
    }
}

void GlDevice::BindTarget(GLenum point, GpuHandle target) {
    glBindFramebuffer(point, target == GpuHandle::None ? 0 : Get<GlTarget>(target).name);
}

void GlDevice::BindAsFramebuffer(GLenum point, GpuHandle texture) {
    // There is one scratch framebuffer, so each call replaces the texture that the last one
    // attached.
    glBindFramebuffer(point, m_ScratchFramebuffer);
    glFramebufferTexture2D(point, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Get<GlTexture>(texture).name, 0);
}

/// Brings the current target's texture up to date with what has been drawn.
void GlDevice::FinishTarget() {
    if (m_Target == GpuHandle::None) {
        return;
    }
    const GlTarget& target = Get<GlTarget>(m_Target);
    // The texture must exist for as long as its target is current, since `Get` throws for one that
    // has been destroyed.
    const GlTexture& texture = Get<GlTexture>(target.texture);
    if (target.samples > 0) {
        const int2 size = texture.layout.size;
        BindTarget(GL_READ_FRAMEBUFFER, m_Target);
        BindAsFramebuffer(GL_DRAW_FRAMEBUFFER, target.texture);
        // Blitting from several samples to one resolves them. GL requires both rectangles to be
        // the same size for that.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // Drawing may go on after a copy or a read, so the target is bound again in place of the
        // scratch framebuffer.
        BindTarget(GL_DRAW_FRAMEBUFFER, m_Target);
    }
    // Comes after the resolve, because the smaller levels are made from the largest.
    if (texture.layout.hasMips) {
        texture.BindForEditing();
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace

std::unique_ptr<GraphicsDevice> CreateGlDevice() {
    return std::make_unique<GlDevice>();
}

bool IsGlWindowSrgb() {
    // Stays linear if the query fails, and the answer is then false.
    GLint encoding = GL_LINEAR;
    // Needs a current context, and leaves the window bound for reading.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING,
                                          &encoding);
    return encoding == GL_SRGB;
}

} // namespace orrin::engine
