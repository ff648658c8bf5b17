/*
 * Reduces a path to its corners by comparing each inner cell with its two neighbours.
 */
#include "sim/path/PathFindHelp.h"

namespace orrin::PathFindHelp {
namespace {

bool IsCorner(int2 before, int2 cell, int2 after, bool isDiagonal) {
    if (!isDiagonal) {
        return before.x != after.x && before.y != after.y;
    }
    const int2 span = glm::abs(after - before);
    // (0, 0), (0, 1), (1, 2) spans (1, 2) and turns; (0, 0), (1, 1), (0, 2) spans (0, 2) and turns
    // because x differs.
    return span == int2(1, 2) || span == int2(2, 1) || (span == int2(0, 2) && cell.x != after.x) ||
           (span == int2(2, 0) && cell.y != after.y);
}

} // namespace

void GetCornors(const std::vector<int2>& path, std::vector<int2>& cornors, bool isDiagonal) {
    cornors.clear();
    for (size_t i = 0; i < path.size(); ++i) {
        if (i == 0 || i + 1 == path.size() || IsCorner(path[i - 1], path[i], path[i + 1], isDiagonal)) {
            cornors.push_back(path[i]);
        }
    }
}

} // namespace orrin::PathFindHelp
