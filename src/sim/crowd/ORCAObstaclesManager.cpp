/*
 * Keeps the set of obstacles and turns their polygons into one flat list of linked vertices and a
 * search tree. Adding or removing only raises a flag; the next `GetJobContainer` rebuilds both
 * from the polygons and hands out copies, so a job's data is unaffected by later changes. The
 * gizmo drawing uses the same ring builder, and thus shows the corners as the crowd gets them.
 */
#include "sim/crowd/ORCAObstaclesManager.h"

#include "engine/base/Error.h"
#include "engine/gfx/pipeline/DebugDraw.h"
#include "engine/math/Quaternion.h"
#include "sim/crowd/ORCAMath.h"

namespace orrin::ORCA {
namespace {

constexpr float k_GizmoHeight = 0.1f;
constexpr Color k_ConvexColor{0, 1, 0};
constexpr Color k_ConcaveColor{1, 0, 0};

float YawOf(float2 direction) {
    // Yaw is counted from the second axis towards the first, hence the swapped arguments: (0, 1)
    // gives 0 and (1, 0) gives 90.
    return std::atan2(direction.x, direction.y) * k_RadToDeg;
}

} // namespace

void ORCAObstaclesManager::Init() {
    Console::Info("Init");
    m_Inited = true;
}

void ORCAObstaclesManager::Uninit() {
    Console::Info("Dispose");
    m_Inited = false;
    ClearLists();
}

void ORCAObstaclesManager::AddObstacle(IORCAObstacle* obstacle) {
    IORCAObstacle& added = Deref(obstacle);
    if (std::ranges::find(m_Obstacles, &added, &WeakPointer<IORCAObstacle>::get) == m_Obstacles.end()) {
        m_Obstacles.push_back(&added);
        m_ObstacleChanged = true;
    }
}

void ORCAObstaclesManager::RemoveObstacle(IORCAObstacle* obstacle) {
    // Null would match every member that has ended.
    m_ObstacleChanged |= obstacle && std::erase(m_Obstacles, obstacle) > 0;
}

void ORCAObstaclesManager::AddObstacles(std::vector<Obstacle>& obstacles, std::span<const float2> vertices) {
    // Links are indices into the whole list, so they start from what it already holds. With 4
    // entries present, the first of three new vertices is number 4, its next is 5 and its previous
    // 6.
    const auto base = static_cast<int32_t>(obstacles.size());
    const auto count = static_cast<int32_t>(vertices.size());
    for (int32_t i = 0; i < count && count >= 2; ++i) {
        const int32_t next = (i + 1) % count;
        const int32_t previous = (i + count - 1) % count;
        const bool isConvex = count == 2 || ORCAMath::leftOf(vertices[previous], vertices[i], vertices[next]) >= 0;
        obstacles.push_back({base + next, base + previous, {}, vertices[i], base + i, isConvex});
    }
}

void ORCAObstaclesManager::GetJobContainer(std::vector<Obstacle>& obstacles,
                                           std::vector<ObstacleTreeNode>& obstacleTree) {
    // The order matters: before `Init` the flag is not consumed, so obstacles added early are
    // still read by the first call after it.
    if (m_Inited && std::exchange(m_ObstacleChanged, false)) {
        ClearLists();
        // Members that have ended must go before the loop, which dereferences each one.
        std::erase_if(m_Obstacles, [](const WeakPointer<IORCAObstacle>& obstacle) { return !obstacle; });
        for (size_t i = 0; i < m_Obstacles.size(); ++i) {
            AddObstacles(m_ObstaclesList, m_Obstacles[i]->GetPolygonVertices());
        }
        KDTree::BuildObstacleTree(m_ObstaclesList, m_ObstacleTree);
    }
    obstacles = m_ObstaclesList;
    obstacleTree = m_ObstacleTree;
}

void ORCAObstaclesManager::DrawObstacleGizmos(IORCAObstacle& obstacle) {
    std::vector<Obstacle> ring;
    AddObstacles(ring, obstacle.GetPolygonVertices());
    const Color before = DebugDraw::color();
    for (const Obstacle& vertex : ring) {
        const float2 next = ring[vertex.nextIndex].point;
        DebugDraw::SetColor(vertex.convex ? k_ConvexColor : k_ConcaveColor);
        DebugDraw::DrawLine(FromXZ(vertex.point, k_GizmoHeight), FromXZ(next, k_GizmoHeight));

        const float back = YawOf(ring[vertex.prevIndex].point - vertex.point);
        // Wrapping makes the opening run one way round from `back`. With the previous vertex at
        // yaw 0 and the next at 90 it is 90, and the bisector points to 45; with the two swapped
        // it is 270, and the bisector points to 225.
        const float opening = Repeat(YawOf(next - vertex.point) - back, 360);
        DebugDraw::DrawLine(FromXZ(vertex.point),
                            FromXZ(vertex.point) + AngleAxis(back + opening / 2, k_Up) * k_Forward);
    }
    DebugDraw::SetColor(before);
}

void ORCAObstaclesManager::ClearLists() {
    m_ObstaclesList.clear();
    m_ObstacleTree.clear();
}

} // namespace orrin::ORCA
