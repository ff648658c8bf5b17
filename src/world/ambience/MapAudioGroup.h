/*
 * Builds one sound object for each record of a cell's audio data and releases them together. The
 * group itself comes from a pool, so `Create` fills it through `Refresh` and `Release` hands it
 * back.
 */
#pragma once

#include "core/containers/ObjectPool.h"
#include "core/containers/PooledOwners.h"
#include "world/ambience/MapAudioObject.h"

namespace orrin {

/// The sound points of an active cell.
class MapAudioGroup : NonCopyable, public std::enable_shared_from_this<MapAudioGroup> {
public:
    static std::shared_ptr<MapAudioGroup> Create(GameScene& owner, const AssetRef<SceneAudioData>& audioData) {
        std::shared_ptr<MapAudioGroup> group = ObjectPool<MapAudioGroup>::Get();
        group->Refresh(owner, audioData);
        return group;
    }

    /// In place of the points it has.
    void Refresh(GameScene& owner, const AssetRef<SceneAudioData>& audioData) {
        // The old points go first, or a second call would leave both sets sounding.
        ReleaseAll(audioObjects);
        for (const SceneAudioData::AudioData& data : audioData->sceneAudioData) {
            audioObjects.push_back(MapAudioObject::Create(owner, data));
        }
    }

    void Release() {
        // The points are released before the group is recycled, since its next user may be another
        // cell.
        ReleaseAll(audioObjects);
        ObjectPool<MapAudioGroup>::Recycle(*this);
    }

private:
    std::vector<std::shared_ptr<MapAudioObject>> audioObjects;
};

} // namespace orrin
