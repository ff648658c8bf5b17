/*
 * Starts and stops a sound point as it enters and leaves view. A point under parameter control is
 * handed to `WorldAudioManager`, which plays one event for all points of that name; another plays
 * its own event directly.
 */
#include "world/ambience/MapAudioObject.h"

#include "core/containers/PooledOwners.h"
#include "core/objects/GameObjectPool.h"
#include "fx/audio/SonraAudioManager.h"
#include "world/ambience/WorldAudioManager.h"
#include "world/scenes/GameScene.h"

namespace orrin {

std::shared_ptr<MapAudioObject> MapAudioObject::Create(GameScene& scene, const SceneAudioData::AudioData& data) {
    // The sphere reaches past the area to where the sound fades: radius 20 and `farDis` 30 make
    // the point visible within 50.
    auto object = scene.CreateWorldObject<MapAudioObject>(BoundsSphere(float3(0), data.radius + data.farDis));
    object->data = data;
    object->SetLocalPosition(data.position);
    return object;
}

void MapAudioObject::OnVisible() {
    // Only an event with this suffix gets an object to sound from; for others `target` is null.
    if (data.auioEventName.ends_with("_3D")) {
        audioObj = GameObjectPool::GetEmpty(Scene().SceneAudioRoot().transform, data.auioEventName);
        audioObj->transform->SetLocalPosition(data.position);
    }
    if (data.isRtpcControl) {
        WorldAudioManager::Instance().AddAudioObject(*this);
    } else {
        SonraAudioManager::Instance().PlayAudio(data.auioEventName, target());
    }
}

void MapAudioObject::OnInvisible() {
    if (data.isRtpcControl) {
        WorldAudioManager::Instance().RemoveAudioObject(*this);
    } else {
        SonraAudioManager::Instance().StopAudio(data.auioEventName, target());
    }
    // Comes after the stop, which must name the same target that the event was played on.
    ReleaseAndClear(audioObj);
}

void MapAudioObject::OnRelease() {
    ObjectPool<MapAudioObject>::Recycle(*this);
}

Ref<SceneObject> MapAudioObject::target() const {
    return audioObj ? audioObj->gameObject : nullptr;
}

} // namespace orrin
