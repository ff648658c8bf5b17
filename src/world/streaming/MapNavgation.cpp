/*
 * Loads the navigation record of one scene and builds a scene object for each surface in it, under
 * a common root. Create takes a pooled object and starts the load, and the callback builds the
 * surfaces. Release destroys the root, gives back the asset handle and returns the object to its
 * pool.
 */
#include "world/streaming/MapNavgation.h"

#include "core/assets/AssetManager.h"
#include "engine/scene/SceneObject.h"
#include "world/GameWorldManager.h"
#include "world/navigation/NavgationSurface.h"
#include "world/records/SceneNavgationInfo.h"

namespace orrin {

std::shared_ptr<MapNavgation> MapNavgation::Create(const std::string& assetKey) {
    std::shared_ptr<MapNavgation> navgation = ObjectPool<MapNavgation>::Get();
    // A pooled object may still hold true from its last use, so the flag is cleared before the
    // load can set it.
    navgation->m_LoadDone = false;
    navgation->m_NavgationHandle = AssetManager::Instance().LoadAsset<SceneNavgationInfo>(
        assetKey, AssetType::MapScene, [self = navgation.get()](const auto& handler) {
            self->OnAssetLoadDone(handler ? handler->mAsset() : nullptr);
        });
    return navgation;
}

void MapNavgation::OnAssetLoadDone(const AssetRef<SceneNavgationInfo>& info) {
    m_LoadDone = true;
    if (!info) {
        return;
    }
    const Ref<Transform> parent = GameWorldManager::Instance().GetRoot("Navgations");
    m_Root = SceneObject::Create("Navgations_" + info->name(), parent)->transform();
    for (const NavgationSerializeInfo& entry : info->navgationSurfaces) {
        const Ref<SceneObject> object = SceneObject::Create("NavgationSurface", m_Root);
        object->transform()->SetLocalPosition(entry.offset);
        object->AddComponent<NavgationSurface>()->SetData(entry.data);
    }
}

void MapNavgation::Release() {
    // The root is null when nothing was built, as after a failed load or a release before its end.
    if (const Ref<Transform> root = std::exchange(m_Root, nullptr)) {
        root->sceneObject()->Destroy();
    }
    ReleaseHandler(m_NavgationHandle);
    ObjectPool<MapNavgation>::Recycle(*this);
}

} // namespace orrin
