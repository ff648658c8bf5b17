#pragma once

#include <functional>

#include "sim/path/GridBase.h"

namespace orrin::AStar {

/// One request for `FindPathManager`: a grid, the two ends and where the answer goes. Copies share the masks, the
/// forests and `result`, so changes to those count until the request is scheduled.
class IPathGrid final : public GridBase {
public:
    /// The extra cost of stepping onto a forest, which the job adds to `Cost`.
    static constexpr uint32_t WeightForest = 1000;

    IPathGrid(uint32_t width, uint32_t height, int weightHorizontal, int weightDiagonal)
        : GridBase(width, height, weightHorizontal, weightDiagonal) {}

    CellSet& Forest() { return *m_Forest; }

    uint32_t Cost(int2 a, int2 b) const override { return StepCost(a, b); }

    using GridBase::AddObstruct;
    using GridBase::RemoveObstruct;
    /// A rectangle of cells. Unlike a single cell they do not become forests, so they block.
    void AddObstruct(uint32_t x, uint32_t y, uint32_t width, uint32_t height, MaskType type) {
        Obstruct({x, y}, {width, height}, type, false);
    }
    void RemoveObstruct(int x, int y, uint32_t width, uint32_t height, MaskType type) {
        Unobstruct({x, y}, {width, height}, type);
    }

    void OnFinish(bool isSuc) const {
        if (endCall) {
            endCall(isSuc, Deref(result));
        }
    }

    /// The kinds of obstruction that block this search.
    int ObstructMask = 0;
    int2 start{};
    int2 end{};
    /// Gets the path, the start first; empty when there is none.
    std::shared_ptr<std::vector<int2>> result = std::make_shared<std::vector<int2>>();
    std::function<void(bool success, std::vector<int2>& path)> endCall;
};

} // namespace orrin::AStar
