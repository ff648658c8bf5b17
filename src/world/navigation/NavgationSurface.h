#pragma once

#include <unordered_map>

#include "core/geometry/BoundsBox.h"
#include "engine/nav/NavigationMesh.h"
#include "engine/scene/Component.h"
#include "world/navigation/Navgation.h"
#include "world/navigation/NavgationData.h"

namespace orrin {

/// One navigation mesh, placed where its object is at the time it loads; moving the object afterwards changes nothing.
/// Points are in world space. Until it has loaded every query answers false.
class NavgationSurface : public Component {
public:
    static void Describe(TypeBuilder<NavgationSurface>& type);

    const AssetRef<NavgationData>& data() const { return m_NavMeshData; }
    void SetData(const AssetRef<NavgationData>& data);
    /// Loads or unloads. Enabling and disabling the component does this too.
    void SetEnable(bool enable);
    /// Loads the data again, at the object's present position. A failure is logged.
    void Refresh();
    void SetLoadState(bool state);

    bool Contains(float3 point) const { return m_LoadDataSuccess && m_Bounds.Contains(point); }
    /// The nearest point of the mesh; with a `maxDistance` of 0 or less, as far as the bounds are long. On a miss
    /// `result` is `center`.
    bool SamplePosition(float3 center, float3& result, float maxDistance) const;
    /// Appends the path, on the ground, if both ends are within a unit of the mesh and there is a way.
    bool FindPath(float3 start, float3 target, std::vector<float3>& result, PathOptimizeMode optimizeMode);
    bool RandomPoint(float3& result) const;
    bool RandomPointAroundCircle(float3 center, float radius, float3& result) const;

    /// Carves it anew, if it touches the bounds.
    bool TryAddObstacle(Ref<NavgationObstacle> obstacle);
    void RefreshObstacle(Ref<NavgationObstacle> obstacle) { TryAddObstacle(obstacle); }
    void RemoveObstacle(Ref<NavgationObstacle> obstacle);
    /// Carves what has changed, all of it, however short the frame.
    void UpdateWithTime(float dt);

    /// Its points are relative to `offset`.
    const NavigationMesh& mesh() const { return m_Navgation; }
    float3 offset() const { return m_Offset; }

    /// Kept for tools.
    std::string SettingJson;

private:
    void OnEnabled() override { SetEnable(true); }
    void OnDisabled() override { SetEnable(false); }
    void OnDestroying() override { SetEnable(false); }

    bool Load();
    uint32_t SetUpObstacle(const NavgationObstacle& obstacle);
    bool ToWorld(std::optional<float3> point, float3& result) const;

    AssetRef<NavgationData> m_NavMeshData;
    bool m_IsEnable = false;
    bool m_LoadDataSuccess = false;
    float m_CellHeight = 0;
    float3 m_Offset{};
    BoundsBox m_Bounds;
    float m_MaxSize = 0;
    std::unordered_map<Ref<NavgationObstacle>, uint32_t> m_ObstacleId;
    NavigationMesh m_Navgation;
};

} // namespace orrin
