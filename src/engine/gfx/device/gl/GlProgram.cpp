/*
 * Compiles and links a pair of shader stages, then lists the uniforms and blocks that the linked
 * program uses, so that values can be fed to them. Linking has to come first, because the list is
 * read back from the linked program. In that list a slot is a location for a plain uniform, a
 * texture unit for a sampler and a binding point for a block. Setting a value relies on the
 * location and acts on whichever program is current. Failures are thrown as `CompileError`, with
 * the stage they belong to.
 */
#include "engine/gfx/device/gl/GlProgram.h"

#include <algorithm>

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/base/Names.h"

namespace orrin::engine::gl {
namespace {

using Stage = CompileError::Stage;

// Bounds both the logs and the names, closing null included; GL cuts off what is longer.
constexpr GLsizei k_MaxTextLength = 4096;

// A GL type that has no entry here makes `ReadUniform` throw. A new entry also needs a case in
// `SetUniform`, unless it is fed as vectors of four floats.
constexpr std::pair<GLenum, UniformType> k_UniformTypes[] = {{GL_FLOAT, UniformType::Float},
                                                             {GL_FLOAT_VEC2, UniformType::Float2},
                                                             {GL_FLOAT_VEC3, UniformType::Float3},
                                                             {GL_FLOAT_VEC4, UniformType::Float4},
                                                             {GL_INT, UniformType::Int},
                                                             {GL_FLOAT_MAT4, UniformType::Matrix},
                                                             {GL_SAMPLER_2D, UniformType::Texture},
                                                             {GL_SAMPLER_CUBE, UniformType::CubeTexture}};

GLint ProgramValue(GLuint program, GLenum name) {
    GLint value = 0;
    glGetProgramiv(program, name, &value);
    return value;
}

// On failure this deletes the whole program, along with a stage attached earlier, so the caller
// has nothing left to free.
void AttachStage(GLuint program, Stage stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage == Stage::Vertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It goes with the program.
    glDeleteShader(shader);

    // While it is attached the shader is only marked for deletion, so its status and log can still
    // be read.
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char log[k_MaxTextLength] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw CompileError(stage, log);
    }
}

// Has to run before the link, which is when GL applies these bindings. Each program then has the
// same attribute at the same location, so vertex layouts need not ask the program.
void BindAttributeNames(GLuint program) {
    for (int location = 0; location < k_VertexAttributeCount; ++location) {
        glBindAttribLocation(program, location, ("a_" + EnumName(static_cast<VertexAttribute>(location))).c_str());
    }
    for (int i = 0; i < k_MaxInstanceVectors; ++i) {
        glBindAttribLocation(program, LocationOfInstanceVector(i), fmt::format("a_Instance{}", i).c_str());
    }
}

/// Nothing for a member of a block.
std::optional<UniformInfo> ReadUniform(GLuint program, GLuint index) {
    char name[k_MaxTextLength] = {};
    GLint count = 0;
    GLenum glType = 0;
    glGetActiveUniform(program, index, sizeof name, nullptr, &count, &glType, name);
    // Members of blocks are listed as active uniforms too, but GL gives them the location -1.
    const GLint location = glGetUniformLocation(program, name);
    if (location < 0) {
        return std::nullopt;
    }
    const auto type = std::ranges::find(k_UniformTypes, glType, &std::pair<GLenum, UniformType>::first);
    // Arrays are accepted only for four-float vectors and matrices: `SetUniform` passes the count
    // on for these alone, and their elements fill `float4` values without gaps.
    if (type == std::end(k_UniformTypes) || (count > 1 && glType != GL_FLOAT_VEC4 && glType != GL_FLOAT_MAT4)) {
        throw CompileError(Stage::Link, fmt::format("the type of the uniform {} is not supported", name));
    }
    const std::string_view fullName = name;
    // GL reports an array under its first element, so `u_Rows[0]` with a count of 8 is listed as
    // `u_Rows`. Without a bracket `find` returns `npos` and the whole name is kept.
    return UniformInfo{std::string(fullName.substr(0, fullName.find('['))), type->second, count, location};
}

/// Turns the slots of the samplers from locations into units.
void AssignUnits(GLuint program, std::span<UniformInfo> uniforms) {
    // Checked before the current program changes, so that a throw leaves nothing to restore.
    if (std::ranges::count_if(uniforms, &UniformInfo::isSampler) > GraphicsDevice::k_TextureUnitCount) {
        throw CompileError(Stage::Link, "there are too many samplers");
    }
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    // `glUniform1i` writes to the current program, hence the switch.
    glUseProgram(program);
    int unit = 0;
    for (UniformInfo& uniform : uniforms) {
        if (uniform.isSampler()) {
            glUniform1i(uniform.slot, unit);
            // The location is given up once the call above has used it. Samplers at locations 7
            // and 3, listed in that order, end up with units 0 and 1.
            uniform.slot = unit++;
        }
    }
    // One that was deleted while it was current is gone by now.
    glUseProgram(glIsProgram(current) ? current : 0);
}

UniformInfo AssignBlock(GLuint program, GLint index) {
    char name[k_MaxTextLength] = {};
    GLint size = 0;
    glGetActiveUniformBlockName(program, index, sizeof name, nullptr, name);
    glGetActiveUniformBlockiv(program, index, GL_UNIFORM_BLOCK_DATA_SIZE, &size);
    if (size > k_ConstantWindowSize) {
        throw CompileError(Stage::Link, fmt::format("the block {} is larger than a constant window", name));
    }
    // The binding point equals the block's index, so block 2 is fed through binding point 2 and
    // its slot is 2.
    glUniformBlockBinding(program, index, index);
    return {name, UniformType::Block, 1, index};
}

} // namespace

uint32_t LinkProgram(const ProgramSource& source) {
    const GLuint program = glCreateProgram();
    AttachStage(program, Stage::Vertex, source.vertex);
    AttachStage(program, Stage::Fragment, source.fragment);
    BindAttributeNames(program);
    glLinkProgram(program);
    if (!ProgramValue(program, GL_LINK_STATUS)) {
        char log[k_MaxTextLength] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw CompileError(Stage::Link, log);
    }
    return program;
}

// A throw from here leaves the program alive, unlike one from `LinkProgram`, so the caller still
// has to delete it.
std::vector<UniformInfo> AssignUniforms(uint32_t program) {
    std::vector<UniformInfo> uniforms;
    for (GLint i = 0, count = ProgramValue(program, GL_ACTIVE_UNIFORMS); i < count; ++i) {
        if (std::optional<UniformInfo> uniform = ReadUniform(program, i)) {
            uniforms.push_back(std::move(*uniform));
        }
    }
    AssignUnits(program, uniforms);
    for (GLint i = 0, count = ProgramValue(program, GL_ACTIVE_UNIFORM_BLOCKS); i < count; ++i) {
        uniforms.push_back(AssignBlock(program, i));
    }
    return uniforms;
}

// The uniform's program must be current and its slot a location, which rules out samplers and
// blocks. `value` must hold `count` vectors, or four times as many for matrices.
void SetUniform(const UniformInfo& uniform, std::span<const float4> value) {
    const auto* floats = reinterpret_cast<const float*>(value.data());
    switch (uniform.type) {
        case UniformType::Float:
            return glUniform1fv(uniform.slot, 1, floats);
        case UniformType::Float2:
            return glUniform2fv(uniform.slot, 1, floats);
        case UniformType::Float3:
            return glUniform3fv(uniform.slot, 1, floats);
        case UniformType::Int:
            // Integers arrive as floats like everything else, in the first component.
            return glUniform1i(uniform.slot, ToInt(floats[0]));
        case UniformType::Matrix:
            return glUniformMatrix4fv(uniform.slot, uniform.count, GL_FALSE, floats);
        default:
            return glUniform4fv(uniform.slot, uniform.count, floats);
    }
}

} // namespace orrin::engine::gl
