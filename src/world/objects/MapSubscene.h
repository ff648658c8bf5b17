#pragma once

#include <vector>

#include "core/assets/AssetHandler.h"
#include "world/objects/MapSceneObjBase.h"

namespace orrin {

class MapLandGroup;
struct MapLandGroupData;
class SceneObjectsSerializeData;
struct SubSceneSimpleInfo;

/// A part of a cell that loads its own records when it comes into view. The cell decides when its land groups are built
/// and cleared.
class MapSubscene final : public MapSceneObjBase {
public:
    enum class InitState : int32_t { None, AssetLoading, AssetLoaded, LandGroupInited };

    /// It starts disabled.
    static std::shared_ptr<MapSubscene> Create(GameScene& scene, const SubSceneSimpleInfo& info);

    /// Hiding it drops a load; groups that are built are only switched off.
    void SetVisible(bool visible);
    /// Only in `AssetLoaded`. After a failed load it builds nothing.
    void CreateLandGroup();
    void ClearLandGroup();
    void OnRenderLODChanged();

    bool IsVisible() const { return m_IsVisible; }
    InitState State() const { return m_State; }
    /// Of two subscenes, the one that was shown or hidden later has the greater.
    uint32_t VisibleStateOrder() const { return m_VisibleStateOrder; }

private:
    void OnVisible() override { SetVisible(true); }
    void OnInvisible() override { SetVisible(false); }
    void OnRelease() override;

    void LoadRecords();
    void AddLandGroup(std::shared_ptr<const MapLandGroupData> data);

    static inline uint32_t VISIBLE_STATE_ORDER_VALUE = 0;

    /// The terrain's comes first, when there is one.
    std::vector<std::shared_ptr<MapLandGroup>> m_LandGroups;
    bool m_IsVisible = false;
    InitState m_State = InitState::None;
    uint32_t m_VisibleStateOrder = 0;
    std::string m_AssetKey;
    AssetHandlerPtr<SceneObjectsSerializeData> m_AssetHandle;
};

} // namespace orrin
