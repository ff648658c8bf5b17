/*
 * Loads a baked mesh at its object's position, then answers queries on it and carves obstacles
 * into it. The mesh works in its own space, so points have `m_Offset` subtracted on the way in and
 * added on the way out. `Refresh` is the one path for loading and unloading: it empties
 * everything, loads if it can, then joins or leaves the registry. Joining brings the obstacles
 * back, and `UpdateWithTime` lets the mesh work in their changes.
 */
#include "world/navigation/NavgationSurface.h"

#include "core/logging/LOG.h"
#include "engine/base/strings/Format.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"
#include "world/navigation/NavgationObstacle.h"

namespace orrin {
namespace {

/// Of the box in which the ends of a path and random points are looked for.
constexpr float3 k_HalfExtents{10, 15, 10};
constexpr float k_SnapDistance = 1;
// Squared, so the path must end less than 0.1 units from the target.
constexpr float k_ArrivalDistanceSquared = 0.01f;

// One buffer shared by all surfaces and overwritten by each search, so points must be copied out
// before the next.
std::span<float3> StraightPath() {
    static std::array<float3, NavigationMesh::k_MaxPathLength> points{};
    return points;
}

std::optional<NavigationMesh::PathStyle> StyleOf(PathOptimizeMode mode) {
    switch (mode) {
        case PathOptimizeMode::None:
            return NavigationMesh::PathStyle::Corners;
        case PathOptimizeMode::LineOptimized:
            return NavigationMesh::PathStyle::Direct;
        case PathOptimizeMode::CrossAreaOptimized:
            return NavigationMesh::PathStyle::AreaCrossings;
    }
    // Reached only by a value outside the enum, which makes `FindPath` answer false.
    return std::nullopt;
}

} // namespace

void NavgationSurface::Describe(TypeBuilder<NavgationSurface>& type) {
    type.Field("m_NavMeshData", &NavgationSurface::m_NavMeshData).Field("SettingJson", &NavgationSurface::SettingJson);
}

void NavgationSurface::SetData(const AssetRef<NavgationData>& data) {
    // While disabled, the new data is just stored; enabling loads it.
    if (std::exchange(m_NavMeshData, data) != data && m_IsEnable) {
        Refresh();
    }
}

void NavgationSurface::SetEnable(bool enable) {
    // One that has not woken gets no hook when it is destroyed, and would stay in the registry.
    if (hasWoken() && std::exchange(m_IsEnable, enable) != enable) {
        Refresh();
    }
}

void NavgationSurface::Refresh() {
    // The ids belong to the mesh about to be cleared and would mean nothing in the next one. The
    // registry offers the obstacles again once loading succeeds.
    m_ObstacleId.clear();
    m_Navgation.ClearData();
    SetLoadState(m_IsEnable && m_NavMeshData && Load());
}

bool NavgationSurface::Load() {
    const Bytes* bytes = m_NavMeshData->GetBuffer();
    if (!bytes) {
        return false;
    }
    if (const NavigationStatus code = m_Navgation.InitData(*bytes); code != NavigationStatus::Ok) {
        LOG::ERROR(Format("Recast NavMesh Init Error, Code={0}", static_cast<int32_t>(code)), this);
        return false;
    }
    m_Offset = transform()->position();
    m_CellHeight = m_NavMeshData->cellHeight;
    m_Bounds = {m_Offset + m_NavMeshData->boundsMin, m_Offset + m_NavMeshData->boundsMax};
    const float3 size = m_Bounds.size();
    // The longest side, used as the reach when a query sets no limit.
    m_MaxSize = Max(size.x, Max(size.y, size.z));
    return true;
}

void NavgationSurface::SetLoadState(bool state) {
    // Also called when already registered or already gone; the registry accepts both.
    m_LoadDataSuccess = state && hasWoken();
    if (m_LoadDataSuccess) {
        Navgation::AddActiveScene(this);
    } else {
        Navgation::RemoveActiveScene(this);
    }
}

bool NavgationSurface::SamplePosition(float3 center, float3& result, float maxDistance) const {
    result = center;
    if (!Contains(center)) {
        return false;
    }
    const float reach = maxDistance <= 0 ? m_MaxSize : maxDistance;
    // Doubling a huge reach would overflow to infinity, so the height is capped at the largest
    // float.
    const float height = Min(2 * reach, k_MaxFloat);
    const std::optional<float3> nearest = m_Navgation.FindNearestPoint({reach, height, reach}, center - m_Offset);
    // The search volume is a box, so the distance is checked as well: with a reach of 1, a point
    // 0.9 off along both x and z is about 1.27 away and is refused. `ToWorld` comes last so that a
    // miss leaves `result` at `center`.
    return nearest && Distance(*nearest + m_Offset, center) <= reach && ToWorld(nearest, result);
}

bool NavgationSurface::FindPath(float3 start, float3 target, std::vector<float3>& result,
                                PathOptimizeMode optimizeMode) {
    const std::optional<NavigationMesh::PathStyle> style = StyleOf(optimizeMode);
    // Each successful sample also moves the local copy of that end onto the mesh, and the search
    // below starts from those points.
    if (!style || !SamplePosition(start, start, k_SnapDistance) || !SamplePosition(target, target, k_SnapDistance)) {
        return false;
    }
    const int count = m_Navgation.FindPath(k_HalfExtents, start - m_Offset, target - m_Offset, StraightPath(), *style);
    const std::span<const float3> path = StraightPath().first(count);
    // A search may stop short of the target. An end 0.5 away gives 0.25, above the limit, and is
    // refused before anything is appended. Height is left out of the comparison.
    if (path.empty() || DistanceSquared(XZ(path.back() + m_Offset), XZ(target)) >= k_ArrivalDistanceSquared) {
        return false;
    }
    for (const float3 point : path) {
        // Lowers the points from the mesh to the ground: with a cell height of 0.2, a point at
        // height 1.2 comes out at 1.
        result.push_back(point + m_Offset - k_Up * m_CellHeight);
    }
    return true;
}

bool NavgationSurface::RandomPoint(float3& result) const {
    result = {};
    return m_LoadDataSuccess && ToWorld(m_Navgation.FindRandomPoint(), result);
}

bool NavgationSurface::RandomPointAroundCircle(float3 center, float radius, float3& result) const {
    result = {};
    return m_LoadDataSuccess &&
           ToWorld(m_Navgation.FindRandomPointAroundCircle(k_HalfExtents, center - m_Offset, radius), result);
}

bool NavgationSurface::ToWorld(std::optional<float3> point, float3& result) const {
    // Writes even on a miss, when `result` becomes the surface's offset; callers must go by the
    // return value.
    result = point.value_or(float3(0)) + m_Offset;
    return point.has_value();
}

bool NavgationSurface::TryAddObstacle(Ref<NavgationObstacle> obstacle) {
    // Taking the old shape out first lets this serve for refreshing too: an obstacle that has
    // moved out of the bounds is removed and not added again.
    RemoveObstacle(obstacle);
    if (!m_LoadDataSuccess || !m_Bounds.Intersects(obstacle->Bounds)) {
        return false;
    }
    m_ObstacleId[obstacle] = SetUpObstacle(*obstacle);
    return true;
}

void NavgationSurface::RemoveObstacle(Ref<NavgationObstacle> obstacle) {
    // Extracting drops the entry and yields its id in one step; an obstacle this surface never
    // carved gives an empty handle and is ignored.
    if (const auto entry = m_ObstacleId.extract(obstacle)) {
        m_Navgation.RemoveObstacle(entry.mapped());
    }
}

uint32_t NavgationSurface::SetUpObstacle(const NavgationObstacle& obstacle) {
    const float3 center = obstacle.Bounds.center - m_Offset;
    // The mesh takes half sizes: a box of 2, 4, 6 reaches 1, 2, 3 from its center. `StaticBox`
    // passes no angle, so it stays aligned to the axes however its object is turned.
    const float3 half = obstacle.boxSize() / 2.0f;
    switch (obstacle.type()) {
        case NavgationObstacleType::RotationBox:
            return m_Navgation.AddRotBoxObstacle(center, half, obstacle.yRadian);
        case NavgationObstacleType::StaticBox:
            return m_Navgation.AddBoxObstacle(center - half, center + half);
        case NavgationObstacleType::Capsule:
            return m_Navgation.AddCapsuleObstacle(center, obstacle.capsuleSize().x / 2, obstacle.capsuleSize().y);
    }
    return 0;
}

void NavgationSurface::UpdateWithTime(float /*dt*/) {
    if (m_LoadDataSuccess) {
        m_Navgation.Update();
    }
}

} // namespace orrin
