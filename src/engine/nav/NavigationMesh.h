#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/nav/NavigationFile.h"

namespace orrin::engine {

struct NavigationObstacle;

/// Walkable ground with obstacles, and searches on it, all in the space that it was baked in. Without data every query
/// finds nothing. Queries allocate nothing. Main thread only.
///
///     mesh.InitData(BakeNavigation(triangles).bytes);
///     const int count = mesh.FindPath({1, 2, 1}, from, to, points);
class NavigationMesh : NonCopyable {
public:
    static constexpr int k_MaxPathLength = 4096;

    /// What a path is made of.
    enum class PathStyle {
        /// The corners of the corridor that the search finds.
        Corners,
        /// The same, but a straight line whenever that is free.
        Direct,
        /// The corners, and the points where the kind of ground changes.
        AreaCrossings,
    };

    NavigationMesh();
    ~NavigationMesh();

    /// Copies what it needs. The earlier data and its obstacles go, also on a failure.
    NavigationStatus InitData(std::span<const uint8_t> bytes);
    void ClearData();

    /// Writes the points from start to end and answers their number; it ends as near as it can when there is no way.
    /// Both ends are looked for within `halfExtents`.
    int FindPath(float3 halfExtents, float3 startPos, float3 endPos, std::span<float3> pathResult,
                 PathStyle style = PathStyle::Corners);
    std::optional<float3> FindNearestPoint(float3 halfExtents, float3 center) const;
    /// These two draw from `Random::Shared`. The radius is measured on the ground plane.
    std::optional<float3> FindRandomPoint() const;
    std::optional<float3> FindRandomPointAroundCircle(float3 halfExtents, float3 center, float maxRadius) const;

    /// These answer an id that is never used again; 0 without data, or for a number that is not finite.
    uint32_t AddBoxObstacle(float3 bmin, float3 bmax);
    uint32_t AddRotBoxObstacle(float3 center, float3 halfExtents, float yRadians);
    /// Carved as a cylinder that stands on `pos`.
    uint32_t AddCapsuleObstacle(float3 pos, float radius, float height);
    void RemoveObstacle(uint32_t obstacleId);
    /// Makes every change of the obstacles take effect.
    void Update();

    /// Gives the triangles' corners in order, and for each pair of neighbouring polygons their two centres.
    void GetMeshInfo(const std::function<void(float3 corner)>& addCorner,
                     const std::function<void(float3 from, float3 to)>& addConnection) const;

private:
    struct Data;

    uint32_t AddObstacle(const NavigationObstacle& obstacle);

    std::unique_ptr<Data> m_Data;
    uint32_t m_LastObstacleId = 0;
};

} // namespace orrin::engine
