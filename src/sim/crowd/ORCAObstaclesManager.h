#pragma once

#include <span>
#include <vector>

#include "engine/base/WeakPointer.h"
#include "sim/crowd/KDTree.h"

namespace orrin::ORCA {

class IORCAObstacle : public virtual WeakTarget {
public:
    /// Counter-clockwise seen from above for a solid; two vertices make a wall with two sides. The view need only last
    /// until the next call on any obstacle.
    virtual std::span<const float2> GetPolygonVertices() = 0;
    /// For the game's own use; the crowd does not read it.
    virtual int32_t flagMask() const = 0;

protected:
    ~IORCAObstacle() = default;
};

/// A scene's obstacles. Their polygons are read only when one is added or removed, so moving one has no effect until
/// then; nor has the end of one that was not removed, which the next reading passes over. Main thread only.
class ORCAObstaclesManager : NonCopyable {
public:
    void Init();
    /// The members stay, but after the next `Init` none is seen until the set changes.
    void Uninit();

    /// The obstacle stays its owner's.
    void AddObstacle(IORCAObstacle* obstacle);
    void RemoveObstacle(IORCAObstacle* obstacle);

    /// Appends one polygon as a ring of obstacles, without their directions. Fewer than two vertices add nothing.
    static void AddObstacles(std::vector<Obstacle>& obstacles, std::span<const float2> vertices);

    /// Copies the list and the tree, which are built anew first if the set has changed.
    void GetJobContainer(std::vector<Obstacle>& obstacles, std::vector<ObstacleTreeNode>& obstacleTree);

    /// Edges that leave a convex corner are green and others red, and each corner shows its bisector.
    static void DrawObstacleGizmos(IORCAObstacle& obstacle);

private:
    void ClearLists();

    bool m_Inited = false;
    bool m_ObstacleChanged = false;
    /// In the order of their adding, which shapes the tree.
    std::vector<WeakPointer<IORCAObstacle>> m_Obstacles;
    std::vector<Obstacle> m_ObstaclesList;
    std::vector<ObstacleTreeNode> m_ObstacleTree;
};

} // namespace orrin::ORCA
