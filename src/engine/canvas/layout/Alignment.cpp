/*
 * Relies on the enumerators running row by row: LowerCenter is 7, so row 2 and column 1, which
 * gives (0.5, 1).
 */
#include "engine/canvas/layout/Alignment.h"

namespace orrin::engine {

float2 FractionsOf(Alignment alignment) {
    constexpr int k_PerRow = 3;
    const auto [row, column] = std::div(static_cast<int>(alignment), k_PerRow);
    return float2(column, row) / 2.0f;
}

} // namespace orrin::engine
