/*
 * Stands in for a GPU: uploads, compiles and draws raise counters, and a program's uniforms are
 * read out of its source text. `CreateProgram` gives each uniform a slot, `SetUniform` stores
 * values under it, and `DrawTriangles` gathers them into a log entry while logging is on. A
 * program must therefore be set before a uniform is, or before a logged draw.
 */
#include "engine/gfx/device/RecordingDevice.h"

#include <algorithm>

#include "engine/base/strings/Text.h"

namespace orrin::engine {
namespace {

constexpr std::pair<std::string_view, UniformType> k_TypeNames[] = {
    {"float", UniformType::Float},       {"vec2", UniformType::Float2},
    {"vec3", UniformType::Float3},       {"vec4", UniformType::Float4},
    {"int", UniformType::Int},           {"mat4", UniformType::Matrix},
    {"sampler2D", UniformType::Texture}, {"samplerCube", UniformType::CubeTexture}};

/// There is no compiler to ask, so this reads a line of the form "uniform [precision] type name[count];".
std::optional<UniformInfo> ReadDeclaration(std::string_view line) {
    const std::vector<std::string_view> words = Text::Split(Text::Trim(line.substr(0, line.find(';'))), ' ');
    if (words.size() < 3 || words[0] != "uniform") {
        return std::nullopt;
    }
    // The type is the last word but one, with or without a precision before it.
    const auto type = std::ranges::find(k_TypeNames, words[words.size() - 2], [](auto& entry) { return entry.first; });
    if (type == std::end(k_TypeNames)) {
        return std::nullopt;
    }
    // "offsets[8]" splits into "offsets" and "8", a count of 8. A plain name is its own last part,
    // which is no number, so it counts as 1.
    const std::vector<std::string_view> parts = Text::Split(Text::Trim(words.back(), "]"), '[');
    return UniformInfo{std::string(parts[0]), type->second, Text::Parse<uint16_t>(parts.back()).value_or(1)};
}

} // namespace

RecordingDevice& RecordingDevice::Current() {
    return Deref(dynamic_cast<RecordingDevice*>(&Gpu::device()));
}

void RecordingDevice::WriteBuffer(GpuHandle, size_t, std::span<const std::byte> bytes) {
    ++counts.bufferUploads;
    counts.uploadedBytes += std::ssize(bytes);
}

void RecordingDevice::WriteTexture(GpuHandle, int, PixelRect, std::span<const uint8_t> pixels) {
    ++counts.textureUploads;
    counts.uploadedBytes += std::ssize(pixels);
}

ProgramInfo RecordingDevice::CreateProgram(const ProgramSource& source) {
    ++counts.programsCompiled;
    Program program{source.label};
    int textureCount = 0;
    const std::string text = source.vertex + source.fragment;
    for (const std::string_view line : Text::SplitLines(text)) {
        std::optional<UniformInfo> uniform = ReadDeclaration(line);
        // A uniform that both stages declare is listed once.
        if (uniform && std::ranges::count(program.uniforms, uniform->name, &UniformInfo::name) == 0) {
            // Samplers are numbered among themselves, as texture units; the others take their
            // place in the list. A sampler, a vec4 and a second sampler get the slots 0, 1 and 1.
            uniform->slot = uniform->isSampler() ? textureCount++ : static_cast<int>(program.uniforms.size());
            program.uniforms.push_back(*uniform);
        }
    }
    program.values.resize(program.uniforms.size());
    const GpuHandle handle = CreateObject();
    // The caller gets a copy of the list. Elements of an `unordered_map` stay where they are when
    // it grows, so `m_Program` survives the making of further programs.
    return {handle, (m_Programs[handle] = std::move(program)).uniforms};
}

void RecordingDevice::Destroy(GpuHandle object) {
    m_Programs.erase(object);
    --m_LiveObjectCount;
}

void RecordingDevice::SetUniform(const UniformInfo& uniform, std::span<const float4> value) {
    ++counts.uniformChanges;
    m_Program->values[uniform.slot].assign(value.begin(), value.end());
}

void RecordingDevice::DrawTriangles(uint32_t firstIndex, uint32_t indexCount, uint32_t instanceCount) {
    ++counts.draws;
    counts.instances += instanceCount;
    // Widened before multiplying, so that the product is not cut to 32 bits. 36 indices and 10
    // instances count as 120 triangles.
    counts.triangles += int64_t{indexCount / 3} * instanceCount;
    if (!isLogging) {
        return;
    }
    LoggedDraw draw{m_Program->label, m_State, m_Target, firstIndex, indexCount, instanceCount};
    for (const UniformInfo& uniform : m_Program->uniforms) {
        if (uniform.isSampler()) {
            draw.textures[uniform.name] = m_Textures[uniform.slot];
        } else {
            draw.uniforms[uniform.name] = m_Program->values[uniform.slot];
        }
    }
    log.push_back(std::move(draw));
}

GpuHandle RecordingDevice::CreateObject() {
    ++m_LiveObjectCount;
    // The first handle is 1, since 0 is `None`.
    return GpuHandle{++m_LastHandle};
}

} // namespace orrin::engine
