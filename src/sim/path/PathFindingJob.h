#pragma once

#include "sim/path/IPathGrid.h"
#include "sim/path/SquareGrid.h"

namespace orrin::AStar {

/// One request's search, on its own copy of the grid. It keeps its memory for the next request.
class PathFindingJob {
public:
    /// On the main thread.
    void Prepare(const IPathGrid& request);
    /// On any thread.
    void Execute() { isSuc = FindPath(); }

    bool isSuc = false;
    /// From the start to the end; empty without success.
    std::vector<int2> result;

private:
    bool FindPath();

    SquareGrid m_Grid{0, 0, 0, 0};
    int2 m_Start{};
    int2 m_End{};
    int m_Masks = 0;
};

} // namespace orrin::AStar
