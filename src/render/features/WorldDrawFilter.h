#pragma once

#include "engine/gfx/pipeline/RenderContext.h"

namespace orrin {

/// The queues that the world's features draw, in every layer.
inline constexpr DrawFilter k_WorldDrawFilter{.minQueue = 0, .maxQueue = 4000};

} // namespace orrin
