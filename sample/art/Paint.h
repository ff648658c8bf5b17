#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"

namespace orrin::sample::art {

/// The gamma colour at a place from (0, 0), the bottom left, to (1, 1).
using Painter = std::function<Color(float2 uv)>;

/// Writes a square PNG file.
void Paint(const std::string& path, int side, const Painter& painter);

} // namespace orrin::sample::art
