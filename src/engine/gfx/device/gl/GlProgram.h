#pragma once

#include "engine/gfx/device/GraphicsDevice.h"

/// Programs by their GL names.
namespace orrin::engine::gl {

/// Throws `CompileError`.
uint32_t LinkProgram(const ProgramSource& source);

/// Lists what the program really uses, and gives its samplers their units and its blocks their bindings.
/// Throws `CompileError` for a uniform that cannot be fed.
std::vector<UniformInfo> AssignUniforms(uint32_t program);

void SetUniform(const UniformInfo& uniform, std::span<const float4> value);

} // namespace orrin::engine::gl
