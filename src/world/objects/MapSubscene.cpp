#include "world/objects/MapSubscene.h"

#include "core/assets/AssetManager.h"
#include "core/containers/PooledOwners.h"
#include "world/objects/MapLandGroup.h"
#include "world/records/SceneSerializeData.h"
#include "world/scenes/GameScene.h"

namespace orrin {

std::shared_ptr<MapSubscene> MapSubscene::Create(GameScene& scene, const SubSceneSimpleInfo& info) {
    auto subscene = scene.CreateWorldObject<MapSubscene>(BoundsBox(info.boundsMin, info.boundsMax));
    subscene->m_AssetKey = info.assetKey;
    subscene->SetEnable(false);
    return subscene;
}

void MapSubscene::SetVisible(bool visible) {
    if (std::exchange(m_IsVisible, visible) == visible) {
        return;
    }
    m_VisibleStateOrder = VISIBLE_STATE_ORDER_VALUE++;
    if (m_State == InitState::LandGroupInited) {
        ForEachHeld(m_LandGroups, [this](MapLandGroup& group) { group.SetActive(m_IsVisible); });
    } else if (!visible) {
        ClearLandGroup();
    } else if (m_State == InitState::None) {
        LoadRecords();
    }
}

void MapSubscene::LoadRecords() {
    m_State = InitState::AssetLoading;
    m_AssetHandle = AssetManager::Instance().LoadAsset<SceneObjectsSerializeData>(
        m_AssetKey, AssetType::MapScene, [this](const auto&) { m_State = InitState::AssetLoaded; });
}

void MapSubscene::CreateLandGroup() {
    if (m_State != InitState::AssetLoaded) {
        return;
    }
    m_State = InitState::LandGroupInited;
    const AssetRef<SceneObjectsSerializeData> data = m_AssetHandle ? m_AssetHandle->mAsset() : nullptr;
    if (!data) {
        return;
    }
    if (!data->terrain.lodLandDatas.empty()) {
        AddLandGroup(ShareRecord(*data, data->terrain));
    }
    for (const MapLandGroupData& group : data->lodLandData) {
        AddLandGroup(ShareRecord(*data, group));
    }
}

void MapSubscene::AddLandGroup(std::shared_ptr<const MapLandGroupData> data) {
    const auto group = MapLandGroup::Create(Scene(), std::move(data), true);
    m_LandGroups.push_back(group);
    group->SetActive(m_IsVisible);
}

void MapSubscene::ClearLandGroup() {
    ReleaseAll(m_LandGroups);
    ReleaseHandler(m_AssetHandle);
    m_State = InitState::None;
}

void MapSubscene::OnRenderLODChanged() {
    ForEachHeld(m_LandGroups, [](MapLandGroup& group) { group.RefreshActive(); });
}

void MapSubscene::OnRelease() {
    ClearLandGroup();
    m_IsVisible = false;
    ObjectPool<MapSubscene>::Recycle(*this);
}

} // namespace orrin
