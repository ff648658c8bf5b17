#include "world/objects/MapAssetObject.h"

#include "core/util/OrrinExtTransform.h"
#include "render/batched/CustomMeshRenderer.h"
#include "world/ForEachBelow.h"
#include "world/scenes/GameScene.h"
#include "world/streaming/WorldAssetManager.h"
#include "world/streaming/WorldAssetObjectInstance.h"

namespace orrin {

std::shared_ptr<MapAssetObject> MapAssetObject::Create(std::shared_ptr<const MapObjectData> objData, GameScene& scene) {
    const MapAssetData& asset = scene.AssetManager().GetAssetData(objData->assetIndex);
    auto object = scene.CreateWorldObject<MapAssetObject>(asset.GetLocalBounds(objData->renderIndex));
    object->m_ObjectData = std::move(objData);
    return object;
}

void MapAssetObject::OnVisible() {
    m_CacheId = Scene().AssetManager().CreateAssetInstance(data().assetIndex, {shared_from_this(), this});
}

void MapAssetObject::OnInvisible() {
    Scene().AssetManager().ReleaseAssetIndex(data().assetIndex, std::exchange(m_CacheId, {}));
}

void MapAssetObject::OnRelease() {
    m_ObjectData = nullptr;
    ObjectPool<MapAssetObject>::Recycle(*this);
}

int32_t MapAssetObject::renderIndex() const {
    return data().renderIndex;
}

bool MapAssetObject::ShadowEnable() const {
    return data().shadowEnable;
}

void MapAssetObject::InitWorldAssetObjInstance(WorldAssetObjectInstance& instance) {
    const MapObjectData& object = data();
    const Ref<Transform> root = instance.rootTransform();
    OrrinExtUtil::SetLocalPose(root, object.position, FromEulerRadians(float3(object.rotation)), float3(object.scale));
    if (object.materialPropIndex >= 0) {
        SetupMaterialProperty(root, object.materialPropIndex, Scene().AssetManager());
    }
    if (object.hasLightMap()) {
        ObjectLightMapInfo::SetupLightMaps(root->sceneObject(), Scene().AssetManager().LightMapOffset(),
                                           object.lightmaps);
    }
}

void MapAssetObject::UninitWorldAssetObjInstance(WorldAssetObjectInstance& instance) {
    if (data().materialPropIndex >= 0) {
        ResetMaterialProperty(instance.rootTransform());
    }
    if (data().hasLightMap()) {
        ObjectLightMapInfo::ResetLightMaps(instance.rootTransform());
    }
}

void MapAssetObject::SetupMaterialProperty(Ref<Transform> t, int32_t materialPropertyIndex,
                                           WorldAssetManager& assetManager) {
    ForEachBelow<CustomMeshRenderer>(t, [&](CustomMeshRenderer& renderer) {
        renderer.SetupWorldMaterialProeprty(materialPropertyIndex, assetManager);
    });
}

void MapAssetObject::ResetMaterialProperty(Ref<Transform> t) {
    ForEachBelow<CustomMeshRenderer>(t, [](CustomMeshRenderer& renderer) { renderer.ResetWorldMaterialProeprty(); });
}

} // namespace orrin
