#include "world/objects/MapLandGroup.h"

#include "core/containers/PooledOwners.h"
#include "world/GameWorldManager.h"
#include "world/objects/MapLand.h"
#include "world/records/SceneSerializeData.h"
#include "world/scenes/GameScene.h"

namespace orrin {

std::shared_ptr<MapLandGroup> MapLandGroup::Create(GameScene& owner, std::shared_ptr<const MapLandGroupData> groupData,
                                                   bool cullEnable) {
    std::shared_ptr<MapLandGroup> group = ObjectPool<MapLandGroup>::Get();
    group->m_Data = std::move(groupData);
    group->m_OwnerScene = owner.weak_from_this();
    group->m_CullEnable = cullEnable;
    return group;
}

void MapLandGroup::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) != active) {
        RefreshActive();
    }
}

void MapLandGroup::RefreshActive() {
    const bool isAllowed = m_ActiveSelf && Deref(m_Data).lodLevel >= GameWorldManager::Instance().RenderLOD();
    if (std::exchange(m_RealActive, isAllowed) == isAllowed) {
        return;
    }
    if (std::exchange(m_LandInited, true)) {
        ForEachHeld(m_TotalLand, [this](MapLand& land) { land.SetEnable(m_RealActive); });
    } else {
        CreateLands();
    }
}

void MapLandGroup::CreateLands() {
    const std::shared_ptr<const MapLandGroupData> data = m_Data;
    for (const MapLandData& landData : data->lodLandDatas) {
        const auto land =
            MapLand::Create({data, &landData}, Deref(m_OwnerScene.lock()), m_CullEnable, data->CullImmediate);
        m_TotalLand.push_back(land);
        if (data->CullImmediate) {
            land->RefreshCullStateImmediate();
        }
    }
}

void MapLandGroup::Release() {
    m_Data = nullptr;
    m_OwnerScene.reset();
    m_LandInited = m_ActiveSelf = m_RealActive = false;
    ReleaseAll(m_TotalLand);
    ObjectPool<MapLandGroup>::Recycle(*this);
}

} // namespace orrin
