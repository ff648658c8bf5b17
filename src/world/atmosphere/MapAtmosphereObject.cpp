/*
 * Places a pooled group of ambient actors under the scene's object root, and switches its player
 * and its parent object together. `Create` takes both parts from their sources and poses the
 * parent first, `SetActive` passes on changes only, and `Release` hands the parts back before the
 * object itself.
 */
#include "world/atmosphere/MapAtmosphereObject.h"

#include "core/containers/PooledOwners.h"
#include "core/objects/GameObjectPool.h"
#include "core/util/OrrinExtTransform.h"
#include "world/atmosphere/AtmospherePlayer.h"
#include "world/records/MapAtmosphere.h"
#include "world/scenes/GameScene.h"

namespace orrin {

std::shared_ptr<MapAtmosphereObject> MapAtmosphereObject::Create(const GameScene& scene, const MapAtmosphere& config) {
    std::shared_ptr<MapAtmosphereObject> object = ObjectPool<MapAtmosphereObject>::Get();
    object->m_Empty = GameObjectPool::GetEmpty(scene.SceneObjectRoot().transform, "MapAtmosphereObject");
    OrrinExtUtil::SetLocalPose(object->m_Empty->transform, config.position, config.rotation, config.scale);
    object->m_Player = AtmospherePlayer::Create(object->m_Empty->transform, config.aasKey);
    object->m_Active = false;
    // Called directly, because `SetActive(false)` would find the flag already false and leave the
    // new player unpaused.
    object->ApplyActive();
    return object;
}

void MapAtmosphereObject::SetActive(bool active) {
    if (std::exchange(m_Active, active) != active) {
        ApplyActive();
    }
}

void MapAtmosphereObject::ApplyActive() const {
    m_Active ? Deref(m_Player).Continue() : Deref(m_Player).Pause();
    m_Empty->gameObject->SetActive(m_Active);
}

void MapAtmosphereObject::Release() {
    // A held `m_Empty` marks the object as in use, so a repeated release does not recycle it
    // twice.
    if (m_Empty) {
        ReleaseAndClear(m_Player);
        ReleaseAndClear(m_Empty);
        ObjectPool<MapAtmosphereObject>::Recycle(*this);
    }
}

} // namespace orrin
