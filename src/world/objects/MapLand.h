#pragma once

#include <vector>

#include "world/objects/MapSceneObjBase.h"

namespace orrin {

struct MapLandData;

/// A box of a cell whose objects exist only while it is visible.
class MapLand final : public MapSceneObjBase {
public:
    /// Without `cullEnable` the land and its objects are visible at once.
    static std::shared_ptr<MapLand> Create(std::shared_ptr<const MapLandData> landData, GameScene& scene,
                                           bool cullEnable, bool cullImmediate);

private:
    void OnVisible() override;
    void OnInvisible() override;
    void OnRelease() override;

    bool m_CullImmediate = false;
    std::shared_ptr<const MapLandData> m_landData;
    std::vector<std::shared_ptr<MapSceneObjBase>> m_RenderObjectList;
};

} // namespace orrin
