#pragma once

#include "sim/path/IPathGrid.h"

namespace orrin::AStar {

/// One request's search, on its own copy of the grid. It keeps its memory for the next request.
class PathFindingJob final : public GridBase, NonCopyable {
public:
    PathFindingJob() : GridBase(0, 0, 0, 0) {}

    /// On the main thread.
    void Prepare(const IPathGrid& request);
    /// On any thread.
    void Execute() { isSuc = FindPath(); }

    uint32_t Cost(int2 a, int2 b) const override {
        return StepCost(a, b) + (IsForest(b) ? IPathGrid::WeightForest : 0);
    }

    bool isSuc = false;
    /// From the start to the end; empty without success.
    std::vector<int2> result;

private:
    bool FindPath();

    int2 m_Start{};
    int2 m_End{};
    int m_Masks = 0;
};

} // namespace orrin::AStar
