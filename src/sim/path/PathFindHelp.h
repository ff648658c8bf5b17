#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector.h"

namespace orrin::PathFindHelp {

/// The steps with and without diagonals. Their order decides between equally good paths.
inline constexpr std::array<int2, 8> DIRS = {{{1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}}};
inline constexpr std::array<int2, 4> DIRS_NORMAL = {{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};

/// Replaces `cornors` by the path's two ends and the cells between them where it turns. With `isDiagonal`, a right
/// angle between two straight steps is no turn.
void GetCornors(const std::vector<int2>& path, std::vector<int2>& cornors, bool isDiagonal);

} // namespace orrin::PathFindHelp
