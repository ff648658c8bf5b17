#pragma once

#include "engine/gfx/device/RenderState.h"

namespace orrin::engine::gl {

/// What a new context has.
inline constexpr RenderState k_InitialState{.cull = CullMode::Off, .depthTest = Comparison::Less};

/// Makes the calls that lead from the one to the other.
void ChangeState(const RenderState& from, const RenderState& to);

} // namespace orrin::engine::gl
