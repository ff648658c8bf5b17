#pragma once

#include "world/objects/MapSceneObjBase.h"
#include "world/records/SceneAudioData.h"

namespace orrin::engine {
class SceneObject;
}

namespace orrin {

class GameObjectEmpty;

/// A sound point of a cell. While it is in view it plays its event, or takes part in its event's ambience.
class MapAudioObject final : public MapSceneObjBase {
public:
    static std::shared_ptr<MapAudioObject> Create(GameScene& scene, const SceneAudioData::AudioData& data);

    SceneAudioData::AudioData data;

private:
    void OnVisible() override;
    void OnInvisible() override;
    void OnRelease() override;

    /// None for an event without a place.
    Ref<SceneObject> target() const;

    std::shared_ptr<GameObjectEmpty> audioObj;
};

} // namespace orrin
