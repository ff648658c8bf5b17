#include "world/objects/MapLand.h"

#include "core/containers/PooledOwners.h"
#include "world/objects/MapAssetObject.h"
#include "world/records/SceneSerializeData.h"
#include "world/scenes/GameScene.h"

namespace orrin {

std::shared_ptr<MapLand> MapLand::Create(std::shared_ptr<const MapLandData> landData, GameScene& scene, bool cullEnable,
                                         bool cullImmediate) {
    auto land = scene.CreateWorldObject<MapLand>(BoundsBox(landData->boundsMin, landData->boundsMax));
    land->m_landData = std::move(landData);
    land->m_CullImmediate = cullImmediate;
    try {
        land->SetCullEnable(cullEnable);
    } catch (...) {
        // Nobody else has it yet, and it would keep its cell from being released.
        land->Release();
        throw;
    }
    return land;
}

void MapLand::OnVisible() {
    const std::shared_ptr<const MapLandData> land = m_landData;
    for (const MapObjectData& data : land->obejcts) {
        // An instance's own hooks may have hidden the land.
        if (!visible()) {
            return;
        }
        const auto object = MapAssetObject::Create({land, &data}, Scene());
        object->SetLocalPosition(data.position);
        m_RenderObjectList.push_back(object);
        if (!isCullEnabled()) {
            object->SetCullEnable(false);
        } else if (const float scale = data.boundsScale(); scale > 1) {
            object->ScaleBounds(scale);
        }
        if (m_CullImmediate) {
            object->RefreshCullStateImmediate();
        }
    }
}

void MapLand::OnInvisible() {
    ReleaseAll(m_RenderObjectList);
}

void MapLand::OnRelease() {
    m_landData = nullptr;
    ObjectPool<MapLand>::Recycle(*this);
}

} // namespace orrin
