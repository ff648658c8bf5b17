/*
 * Compiles one pass with one set of defines and feeds the program its uniforms. The constructor
 * assembles both sources, creates the program and sorts its uniforms into samplers, blocks, object
 * matrices and plain values. For a draw, `SendValues` compares the stamps of the value sources to
 * find out which plain uniforms may have changed, and `Send` compares the value itself with the
 * last one sent, so the device is called only for real changes.
 */
#include "engine/gfx/shading/ShaderVariant.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "engine/base/app/Console.h"
#include "engine/base/strings/Text.h"
#include "engine/math/AffineInverse.h"

namespace orrin::engine {
namespace {

using Lines = std::vector<ShaderFile::Line>;

// The version has to be the first line of a GLSL source, so this comes before the stage's preamble
// and the defines.
constexpr std::string_view k_Preamble =
    "#version 300 es\n"
    "precision highp float; precision highp int;\n"
    "precision highp sampler2D; precision highp samplerCube;\n";
constexpr std::string_view k_VertexPreamble = "#define VERTEX\n#define VARYING out\n";
constexpr std::string_view k_FragmentPreamble =
    "#define FRAGMENT\n#define VARYING in\nlayout(location = 0) out vec4 o_Color;\n";

std::string Assemble(std::string_view stagePreamble, std::span<const std::string_view> defines, const Lines& lines) {
    std::string source = fmt::format("{}{}", k_Preamble, stagePreamble);
    for (const std::string_view define : defines) {
        source += fmt::format("#define {} 1\n", define);
    }
    for (const ShaderFile::Line& line : lines) {
        // Exactly one line break for each line: `WithOrigins` counts on it to get from a line of
        // the source back to its origin.
        source.append(line.text).push_back('\n');
    }
    return source;
}

/// Drivers place a message as "0:line" of the assembled source; this puts the author's file and line there.
std::string WithOrigins(std::string_view log, std::string_view source, const Lines& lines) {
    // Whatever is not one of `lines` is preamble. A vertex stage with one define has 3 + 2 + 1 = 6
    // such lines, so a message at "0:8" has the index 8 - 6 - 1 = 1, the second line of the pass.
    const int64_t preambleLength = std::ranges::count(source, '\n') - std::ssize(lines);
    std::string result;
    for (std::string_view message : Text::SplitLines(log)) {
        if (const size_t mark = message.find("0:"); mark != message.npos) {
            const std::string_view rest = message.substr(mark + 2);
            const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
            // Without a readable number the index is negative, as it is for a line within the
            // preamble; the message is then passed on as it came.
            const int64_t index = Text::Parse<int32_t>(digits).value_or(0) - preambleLength - 1;
            if (index >= 0 && index < std::ssize(lines)) {
                result += fmt::format("\n{}{}", lines[index].origin, rest.substr(digits.size()));
                continue;
            }
        }
        result += fmt::format("\n{}", message);
    }
    return result;
}

std::string Explain(const CompileError& error, const ProgramSource& source, const ShaderFile::Pass& pass) {
    switch (error.stage) {
        case CompileError::Stage::Vertex:
            return WithOrigins(error.what(), source.vertex, pass.vertex);
        case CompileError::Stage::Fragment:
            return WithOrigins(error.what(), source.fragment, pass.fragment);
        // An error that belongs to neither stage has no source line to translate.
        default:
            return fmt::format("\n{}", error.what());
    }
}

std::span<const float4> ColumnsOf(const float4x4& matrix) {
    return {reinterpret_cast<const float4*>(&matrix), 4};
}

} // namespace

ShaderVariant::ShaderVariant(const ShaderFile& file, int pass, std::span<const std::string_view> defines) {
    const ShaderFile::Pass& stages = At(file.passes, pass);
    const ProgramSource source{fmt::format("{} pass {} [{}]", file.name, pass, fmt::join(defines, " ")),
                               Assemble(k_VertexPreamble, defines, stages.vertex),
                               Assemble(k_FragmentPreamble, defines, stages.fragment)};
    try {
        const ProgramInfo program = Gpu::device().CreateProgram(source);
        m_Program.Reset(program.handle);
        for (const UniformInfo& uniform : program.uniforms) {
            AddUniform(uniform, file);
        }
        // Has to wait until all uniforms are sorted, since a texel size may be listed before or
        // after its sampler.
        AttachTexelSizes();
    } catch (const CompileError& error) {
        Console::Error(fmt::format("Shader {} does not compile:{}", source.label, Explain(error, source, stages)));
    }
}

void ShaderVariant::SendValues(const ValueSources& sources, const float4x4& objectToWorld) {
    // A missing block counts as stamp 0, the same as an empty one: neither holds a value.
    const std::array stamps{sources.block ? sources.block->stamp() : 0, sources.material.stamp(),
                            sources.globals.stamp()};
    const std::optional<std::array<uint64_t, 3>> last = std::exchange(m_Stamps, stamps);
    if (last != stamps) {
        // Draws of one material that differ by their blocks only are common: then a uniform that the block neither
        // holds nor held keeps the value that it has.
        const bool isBlockAlone = last && (*last)[1] == stamps[1] && (*last)[2] == stamps[2];
        for (Uniform& uniform : m_Uniforms) {
            const bool isInBlock = sources.block && sources.block->Has(uniform.id);
            // `isFromBlock` covers the uniform that the last block held and this one does not: it
            // must go back to the value of the material or the globals. On the first call `last`
            // is empty, so everything is sent.
            if (isInBlock || uniform.isFromBlock || !isBlockAlone) {
                Send(uniform, (isInBlock ? *sources.block : sources.OwnerOf(uniform.id)).GetVectorArray(uniform.id));
                uniform.isFromBlock = isInBlock;
            }
        }
    }
    // Outside the comparison of stamps, because the matrix is an argument that no stamp covers.
    if (m_ObjectToWorld) {
        Send(*m_ObjectToWorld, ColumnsOf(objectToWorld));
    }
    if (m_WorldToObject) {
        Send(*m_WorldToObject, ColumnsOf(AffineInverse(glm::mat4x3(objectToWorld))));
    }
}

void ShaderVariant::Send(Uniform& uniform, std::span<const float4> value) {
    // The length follows the declaration in the shader, not the value: an array of 2 matrices
    // takes 8 vectors. A shorter value is filled up with zeros and a longer one is cut off.
    const size_t length = static_cast<size_t>(uniform.info.count) * (uniform.info.type == UniformType::Matrix ? 4 : 1);
    // The first value is sent even when it is zero; the `resize` below fills with zeros, and the
    // comparison alone would find no change.
    bool hasChanged = uniform.value.empty();
    uniform.value.resize(length);
    for (size_t i = 0; i < length; ++i) {
        const float4 next = i < value.size() ? value[i] : float4{};
        // By the bits, since a value may be a packed pattern that is no number.
        hasChanged |= std::memcmp(&next, &uniform.value[i], sizeof next) != 0;
        uniform.value[i] = next;
    }
    if (hasChanged) {
        Gpu::device().SetUniform(uniform.info, uniform.value);
    }
}

void ShaderVariant::AddUniform(const UniformInfo& info, const ShaderFile& file) {
    const PropertyId id = info.name;
    if (info.isSampler()) {
        Sampler& sampler = m_Samplers.emplace_back(Sampler{id, info.slot, info.type == UniformType::CubeTexture});
        if (const auto own = std::ranges::find(file.properties, id, &ShaderFile::Property::id);
            own != file.properties.end()) {
            sampler.fallback = own->texture;
        }
    } else if (info.type == UniformType::Block) {
        m_Blocks.push_back({id, info.slot});
    } else if (info.name == "_ObjectToWorld") {
        m_ObjectToWorld = {info, id};
    } else if (info.name == "_WorldToObject") {
        m_WorldToObject = {info, id};
    } else {
        m_Uniforms.push_back({info, id});
    }
}

// Moves the uniform for a texture's size, such as "_MainTex_TexelSize" for "_MainTex", from the
// plain uniforms to its sampler. `SendValues` then no longer sends it by name. A sampler without
// such a uniform keeps `texelSize` as it is.
void ShaderVariant::AttachTexelSizes() {
    for (Sampler& sampler : m_Samplers) {
        const auto size = std::ranges::find(m_Uniforms, PropertyId(sampler.id.name() + "_TexelSize"), &Uniform::id);
        if (size != m_Uniforms.end()) {
            // Copied before the `erase`, which ends the life of the element behind `size`.
            sampler.texelSize = *size;
            m_Uniforms.erase(size);
        }
    }
}

} // namespace orrin::engine
