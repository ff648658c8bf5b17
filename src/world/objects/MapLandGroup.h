#pragma once

#include <memory>
#include <vector>

#include "engine/base/Prelude.h"

namespace orrin {

class GameScene;
class MapLand;
struct MapLandGroupData;

/// The lands of one level of detail. They are made when the group is first shown, and only disabled after that.
class MapLandGroup : NonCopyable, public std::enable_shared_from_this<MapLandGroup> {
public:
    /// It starts inactive.
    static std::shared_ptr<MapLandGroup> Create(GameScene& owner, std::shared_ptr<const MapLandGroupData> groupData,
                                                bool cullEnable);

    void SetActive(bool active);
    /// Shows it while it is active and the world's `RenderLOD` is at most its level.
    void RefreshActive();
    void Release();

private:
    void CreateLands();

    std::shared_ptr<const MapLandGroupData> m_Data;
    std::vector<std::shared_ptr<MapLand>> m_TotalLand;
    bool m_LandInited = false;
    std::weak_ptr<GameScene> m_OwnerScene;
    bool m_CullEnable = true;
    bool m_ActiveSelf = false;
    bool m_RealActive = false;
};

} // namespace orrin
